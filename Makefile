# Entry points: run, test, simulators, install, bench, fuzz, deps (README names run, test, simulators and install).
SHELL := /bin/bash
ROOT  := $(CURDIR)
JOBS  ?= $(shell nproc)
# Most tests wait on a pseudo-terminal, a timer or the window manager for much of their time: with twice as many
# as there are cores a quarter of the processor time still went unused, with three times as many a sixth.
TEST_JOBS ?= $(shell echo $$(( $(JOBS) * 3 )))
FUZZ_SECONDS ?= 60

export CCACHE_BASEDIR := $(ROOT)
export CCACHE_SLOPPINESS := pch_defines,time_macros,include_file_mtime,include_file_ctime
export CCACHE_NOHASHDIR := 1

CMAKE_COMMON := -G Ninja -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache

.PHONY: run run-ostrelle test bench fuzz deps deps-test deps-bench deps-fuzz build clean simulators

# Each installs the missing packages of its sets of packages.txt.
deps:
	@scripts/install-deps run
deps-test:
	@scripts/install-deps run test
deps-bench:
	@scripts/install-deps run bench
deps-fuzz:
	@scripts/install-deps run fuzz

build/release/build.ninja: | deps
	cmake -S . -B build/release $(CMAKE_COMMON) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: deps build/release/build.ninja
	cmake --build build/release -j $(JOBS) --target ZavoTools

# EDITION=1 to 4 starts that edition of ZavoTools (0, the default, is ZAVO Tools itself).
run: build
	build/release/apps/ZavoTools/ZavoTools $(if $(EDITION),--edition $(EDITION)) $(ARGS)

# The simulated logger, module and multimeter, for trying the programs without a device.
simulators: deps build/release/build.ninja
	cmake --build build/release -j $(JOBS) --target simulators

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

# The four programs with their desktop entries, file types and icons under PREFIX (~/.local by default, which
# the desktop reads without more ado; /usr/local wants root).
PREFIX ?= $(HOME)/.local
.PHONY: install
install: deps build/release/build.ninja
	cmake --build build/release -j $(JOBS)
	cmake --install build/release --prefix $(PREFIX)

build/test/build.ninja: | deps-test
	cmake -S . -B build/test $(CMAKE_COMMON) -DCMAKE_BUILD_TYPE=Debug -DZAVO_SANITIZE=ON -DZAVO_TESTS=ON

# The address sanitizer keeps freed memory out of use until this much more was freed (256 MB by default): every
# test process then touched a fresh page for most of its allocations: page faults and fills were a sixth of the
# whole suite's processor time. 16 MB still holds what was freed in the last many thousand allocations.
ASAN_QUARANTINE_MB ?= 16

test: deps-test build/test/build.ninja
	cmake --build build/test -j $(JOBS)
	rm -rf build/test/test-results
	cd build/test && QT_QPA_PLATFORM=offscreen \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1:quarantine_size_mb=$(ASAN_QUARANTINE_MB) \
	  LSAN_OPTIONS=suppressions=$(ROOT)/tests/lsan.supp:print_suppressions=0 \
	  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	  ctest --output-on-failure -j $(TEST_JOBS) --timeout 300; rc=$$?; \
	  $(ROOT)/scripts/test-summary test-results; exit $$rc

build/bench/build.ninja: | deps-bench
	cmake -S . -B build/bench $(CMAKE_COMMON) -DCMAKE_BUILD_TYPE=Release -DZAVO_BENCH=ON

# Every benchmark runs even when one fails; the run fails at the end if any could not measure (a figure off its
# goal is printed, not failed).
bench: deps-bench build/bench/build.ninja
	cmake --build build/bench -j $(JOBS)
	@failed=""; for b in build/bench/bench/bench_*; do \
	  { [ -f "$$b" ] && [ -x "$$b" ]; } || continue; \
	  QT_QPA_PLATFORM=offscreen "$$b" || failed="$$failed $$(basename $$b)"; \
	done; \
	if [ -n "$$failed" ]; then echo "benchmarks that could not measure:$$failed"; exit 1; fi

build/fuzz/build.ninja: | deps-fuzz
	cmake -S . -B build/fuzz $(CMAKE_COMMON) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DZAVO_FUZZ=ON

# Every target runs even when one fails; the run fails at the end if any did. The first sanitizer report ends a
# target, and the input that caused it is kept as build/fuzz/artifacts/<target>-crash-<hash>.
FUZZ_ENV := QT_QPA_PLATFORM=offscreen \
  UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1:print_stacktrace=1 \
  ASAN_OPTIONS=abort_on_error=1 \
  LSAN_OPTIONS=suppressions=$(ROOT)/tests/lsan.supp:print_suppressions=0

fuzz: deps-fuzz build/fuzz/build.ninja
	cmake --build build/fuzz -j $(JOBS)
	@mkdir -p build/fuzz/artifacts; failed=""; \
	for f in build/fuzz/fuzz/fuzz_*; do \
	  { [ -f "$$f" ] && [ -x "$$f" ]; } || continue; name=$$(basename $$f); \
	  mkdir -p build/fuzz/corpus/$$name fuzz/seeds/$$name; \
	  dict=""; [ -f fuzz/dicts/$$name.dict ] && dict="-dict=fuzz/dicts/$$name.dict"; \
	  echo "== $$name for $(FUZZ_SECONDS) s"; \
	  if $(FUZZ_ENV) $$f -max_total_time=$(FUZZ_SECONDS) -max_len=65536 -timeout=10 $$dict \
	       -artifact_prefix=build/fuzz/artifacts/$$name- build/fuzz/corpus/$$name fuzz/seeds/$$name \
	       > build/fuzz/$$name.log 2>&1; then tail -n 2 build/fuzz/$$name.log; \
	  else failed="$$failed $$name"; tail -n 30 build/fuzz/$$name.log; echo "== $$name FAILED (build/fuzz/$$name.log)"; fi; \
	done; \
	if [ -n "$$failed" ]; then echo "fuzz targets that failed:$$failed"; exit 1; fi

clean:
	rm -rf build
