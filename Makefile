# Entry points for a fresh Debian machine: `make play` and `make test`.
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 4)
ARGS ?=

FUZZ_SECONDS ?= 60

.PHONY: deps configure build play test test-asan bench fuzz clean

DEPS_ARGS ?=

deps:
	@tools/install-deps.sh $(DEPS_ARGS)

configure: deps
	@cmake --preset default >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

play: build
	./$(BUILD)/tarvik $(ARGS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The whole suite again, built with the address and undefined-behaviour sanitizers (preset asan, in build-asan/).
test-asan: deps
	@cmake --preset asan >/dev/null
	@cmake --build build-asan -j $(JOBS)
	cd build-asan && ctest --output-on-failure -j $(JOBS)

bench: build
	./$(BUILD)/bench/tarvik_bench

# Each fuzz target for FUZZ_SECONDS (in build-fuzz/, with clang).
fuzz: deps
	JOBS=$(JOBS) tools/run-fuzzers.sh $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD)
