# Entry points: run, test, bench, fuzz, deps (README names run and test).
SHELL := /bin/bash
ROOT  := $(CURDIR)
JOBS  ?= $(shell nproc)
FUZZ_SECONDS ?= 60

export CCACHE_BASEDIR := $(ROOT)
export CCACHE_SLOPPINESS := pch_defines,time_macros,include_file_mtime,include_file_ctime
export CCACHE_NOHASHDIR := 1

CMAKE_COMMON := -G Ninja -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache

.PHONY: run run-ostrelle test bench fuzz deps build clean

deps:
	@scripts/install-deps

build/release/build.ninja: | deps
	cmake -S . -B build/release $(CMAKE_COMMON) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: deps build/release/build.ninja
	cmake --build build/release -j $(JOBS) --target ZavoTools

run: build
	build/release/apps/ZavoTools/ZavoTools $(ARGS)

run-ostrelle: deps build/release/build.ninja
	cmake --build build/release -j $(JOBS) --target Ostrelle
	build/release/apps/Ostrelle/Ostrelle $(ARGS)

.PHONY: run-ravurazez run-zoreredar
run-ravurazez: deps build/release/build.ninja
	cmake --build build/release -j $(JOBS) --target Ravurazez
	build/release/apps/Ravurazez/Ravurazez $(ARGS)

run-zoreredar: deps build/release/build.ninja
	cmake --build build/release -j $(JOBS) --target ZoreRedar
	build/release/apps/ZoreRedar/ZoreRedar $(ARGS)

build/test/build.ninja: | deps
	cmake -S . -B build/test $(CMAKE_COMMON) -DCMAKE_BUILD_TYPE=Debug -DZAVO_SANITIZE=ON -DZAVO_TESTS=ON

test: deps build/test/build.ninja
	cmake --build build/test -j $(JOBS)
	cd build/test && QT_QPA_PLATFORM=offscreen \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1 \
	  LSAN_OPTIONS=suppressions=$(ROOT)/tests/lsan.supp:print_suppressions=0 \
	  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS) --timeout 300

build/bench/build.ninja: | deps
	cmake -S . -B build/bench $(CMAKE_COMMON) -DCMAKE_BUILD_TYPE=Release -DZAVO_BENCH=ON

bench: deps build/bench/build.ninja
	cmake --build build/bench -j $(JOBS)
	@set -e; for b in build/bench/bench/bench_*; do if [ -f "$$b" ] && [ -x "$$b" ]; then QT_QPA_PLATFORM=offscreen "$$b"; fi; done

build/fuzz/build.ninja: | deps
	cmake -S . -B build/fuzz $(CMAKE_COMMON) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DZAVO_FUZZ=ON

fuzz: deps build/fuzz/build.ninja
	cmake --build build/fuzz -j $(JOBS)
	@set -eo pipefail; for f in build/fuzz/fuzz/fuzz_*; do \
	  { [ -f "$$f" ] && [ -x "$$f" ]; } || continue; name=$$(basename $$f); \
	  mkdir -p build/fuzz/corpus/$$name fuzz/seeds/$$name; \
	  echo "== $$name for $(FUZZ_SECONDS) s"; \
	  QT_QPA_PLATFORM=offscreen $$f -max_total_time=$(FUZZ_SECONDS) -max_len=65536 -timeout=10 \
	    -artifact_prefix=build/fuzz/ build/fuzz/corpus/$$name fuzz/seeds/$$name 2>&1 | tail -n 4; \
	done

clean:
	rm -rf build
