# The two set-up commands, `make run` and `make test`; `make check` for the unit and golden
# tests alone, `make install` and `make deb` for a system-wide copy, `make bench` for the
# benchmarks. Each first installs the Debian packages of
# tools/packages.list that its part needs and the machine lacks (tools/check-deps.sh).
# JOBS=N builds with N jobs instead of one a core.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
PREFIX ?= /usr/local
# The builds cmake starts are make's own children: no "Entering directory" lines from them.
MAKEFLAGS += --no-print-directory

.PHONY: all run test check test-build release-build configure build programs bench fuzz fuzz-build install deb clean

all: build

# build/ holds the two programs and their manual pages; `make run` builds only the programs.
configure:
	@tools/check-deps.sh program
	@cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPYLONIX_TESTS=OFF >/dev/null

build: configure
	@cmake --build build -j $(JOBS)

programs: configure
	@cmake --build build -j $(JOBS) --target pylonix pylonix-league

# Builds, prepares the run folder with the demo league on first use, and starts the program there.
run: programs
	@tools/prepare-run.sh build run
	@cd run && ../build/pylonix

# The benchmarks of bench/, built optimised in build/ and run one after another.
bench: configure
	@tools/check-deps.sh tests
	@cmake --build build -j $(JOBS) --target pylonix_benchmarks
	@for bench in build/pylonix-bench-*; do echo "$$bench"; "$$bench" || exit 1; done

# The tests run in the sanitized Debug build; the optimised Release build (tests included) is
# only built, so that warnings that appear only under optimisation fail here too. It and the
# fuzz targets build while the tests run, into build-release/beside-tests.log, which is shown
# when they fail; the fuzz targets' tests come last.
test: test-build
	@cmake --build build-test -j $(JOBS) --target pylonix_benchmarks
	@mkdir -p build-release
	@echo "The Release build and the fuzz targets build beside the tests (build-release/beside-tests.log)."
	@{ $(MAKE) release-build fuzz-build >build-release/beside-tests.log 2>&1; \
	   echo $$? >build-release/beside-tests.status; } & \
	  tools/run-tests.sh build-test $(JOBS); tests=$$?; wait; \
	  if [ "$$(cat build-release/beside-tests.status)" != 0 ]; then \
	    cat build-release/beside-tests.log; echo "The Release build or the fuzz targets FAILED."; exit 1; \
	  fi; [ $$tests = 0 ]
	@tools/run-tests.sh build-fuzz $(JOBS)

# The unit and golden tests alone (ctest labels unit and golden), in the sanitized Debug build
# of `make test`: seconds once it is built. The e2e and package tests, the Release build and the
# fuzz targets are left to `make test`.
check: test-build
	@tools/run-tests.sh build-test $(JOBS) 'unit|golden'

# The test build's programs and tests (`make test` adds the benchmarks).
test-build:
	@tools/check-deps.sh program tests package
	@cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DPYLONIX_TESTS=ON -DPYLONIX_SANITIZE=ON >/dev/null
	@cmake --build build-test -j $(JOBS) --target all

release-build:
	@cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DPYLONIX_TESTS=ON >/dev/null
	@cmake --build build-release -j $(JOBS) --target all pylonix_benchmarks

# The fuzz targets, built with clang under ASan and UBSan in build-fuzz/; `make test` runs their
# seed corpora and fuzzes each for a few seconds, `make fuzz` fuzzes each for a minute.
FUZZ_SECONDS ?= 60
fuzz-build:
	@tools/check-deps.sh program tests
	@CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPYLONIX_TESTS=OFF \
	  -DPYLONIX_SANITIZE=ON -DPYLONIX_FUZZ=ON >/dev/null
	@cmake --build build-fuzz -j $(JOBS) --target pylonix_fuzz_targets

fuzz: fuzz-build
	@for source in tests/fuzz/*.cpp; do \
	  name=$$(basename $$source .cpp); \
	  echo "fuzzing $$name for $(FUZZ_SECONDS) s"; \
	  tools/run-fuzzer.sh build-fuzz/pylonix-fuzz-$$name tests/fuzz/corpus/$$name \
	    build-fuzz/fuzz/$$name $(FUZZ_SECONDS) 2>build-fuzz/fuzz-$$name.log || \
	    { tail -n 40 build-fuzz/fuzz-$$name.log; exit 1; }; \
	  grep -E '^(stat::number_of_executed_units|Done )' build-fuzz/fuzz-$$name.log; \
	done

# Installs the programs, manual pages and README under $(PREFIX) (DESTDIR is honoured).
install: build
	@cmake --install build --prefix "$(PREFIX)" --strip

# The Debian package, built with the distribution's hardening flags, in build-deb/;
# PYLONIX_MAINTAINER="Name <address>" names its maintainer.
deb:
	@tools/check-deps.sh program package
	@cmake -S . -B build-deb -DCMAKE_BUILD_TYPE=None -DPYLONIX_TESTS=OFF \
	  $(if $(PYLONIX_MAINTAINER),-DPYLONIX_MAINTAINER="$(PYLONIX_MAINTAINER)") \
	  -DCMAKE_CXX_FLAGS="$$(dpkg-buildflags --get CPPFLAGS) $$(dpkg-buildflags --get CXXFLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$$(dpkg-buildflags --get LDFLAGS)" >/dev/null
	@cmake --build build-deb -j $(JOBS)
	@cd build-deb && cpack -G DEB

clean:
	rm -rf build build-test build-release build-deb build-fuzz
