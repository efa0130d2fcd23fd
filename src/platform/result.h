// What a file or parse function gives back: its value, or an error of a named kind with the
// message a user reads. An outcome that is not an error (a file that is already there, one
// another program changed) is a kind of the function's own outcome, not an Error.
#pragma once

#include <string>
#include <utility>
#include <variant>

namespace pylonix {

enum class ErrorKind {
  kNotFound,    // nothing under the name
  kNotRegular,  // a folder, a pipe or a device where a regular file belongs
  kUnreadable,  // the system would not open or read it
  kUnwritable,  // the system would not write it or give it its name
  kTooShort,    // fewer bytes than the format holds
  kMalformed,   // the bytes or the text are not of the format
  kOutOfRange,  // a value the format cannot hold, or a choice outside its bounds
};

struct Error {
  ErrorKind kind = ErrorKind::kMalformed;
  std::string message;
};

// Either a T or an Error. Value() on an error, or GetError() on a value, is a fault of the
// caller (std::bad_variant_access).
template <class T>
class [[nodiscard]] Result {
 public:
  Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
  Result(Error error) : state_(std::in_place_index<1>, std::move(error)) {}

  bool Ok() const { return state_.index() == 0; }
  explicit operator bool() const { return Ok(); }

  T& Value() & { return std::get<0>(state_); }
  const T& Value() const& { return std::get<0>(state_); }
  T&& Value() && { return std::get<0>(std::move(state_)); }
  T* operator->() { return &Value(); }
  const T* operator->() const { return &Value(); }
  T& operator*() & { return Value(); }
  const T& operator*() const& { return Value(); }

  const Error& GetError() const { return std::get<1>(state_); }
  // The error's message, or empty for a value: for callers that only pass the words on.
  std::string Message() const { return Ok() ? std::string() : GetError().message; }

 private:
  std::variant<T, Error> state_;
};

// A function that has no value to give: done, or an Error.
template <>
class [[nodiscard]] Result<void> {
 public:
  Result() = default;
  Result(Error error) : error_(std::move(error)), ok_(false) {}

  bool Ok() const { return ok_; }
  explicit operator bool() const { return Ok(); }
  const Error& GetError() const { return error_; }
  std::string Message() const { return ok_ ? std::string() : error_.message; }

 private:
  Error error_;
  bool ok_ = true;
};

}  // namespace pylonix
