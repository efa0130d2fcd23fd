# The two set-up commands: `make run` and `make test`.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all run test build clean

all: build

build:
	@tools/check-deps.sh
	@cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPYLONIX_TESTS=OFF >/dev/null
	@cmake --build build -j $(JOBS)

# Builds, prepares the run folder with the demo league on first use, and starts the program there.
run: build
	@tools/prepare-run.sh build run
	@cd run && ../build/pylonix

# The tests run in the sanitized Debug build; the optimised Release build (tests included) is
# only built, so that warnings that appear only under optimisation fail here too.
test:
	@tools/check-deps.sh test
	@cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DPYLONIX_TESTS=ON -DPYLONIX_SANITIZE=ON >/dev/null
	@cmake --build build-test -j $(JOBS)
	@cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DPYLONIX_TESTS=ON >/dev/null
	@cmake --build build-release -j $(JOBS)
	@cd build-test && ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf build build-test build-release
