# What scripts/run and scripts/test (the README's two commands) call once
# make itself is installed.
SHELL := /bin/bash
ROOT := $(CURDIR)
# One compile per core: Ninja's default of two more shares the cores between
# jobs, and their memory, without a build ending sooner (a cold two-core test
# build read 23 min at two jobs and about 24 at four).
JOBS := $(shell nproc)

# One fixed cache outside the checkout; base_dir and no hash_dir let a fresh
# clone in another folder hit the same entries.
export CCACHE_DIR := $(HOME)/.cache/lantara-ccache
export CCACHE_BASEDIR := $(ROOT)
export CCACHE_NOHASHDIR := 1
export CCACHE_MAXSIZE := 8G

# On the project's machines every start goes through a loopback-only namespace.
ISOLATED := $(wildcard $(ROOT)/../shared/tools/isolated-net)

RELEASE_DIR := build/release
TEST_DIR ?= build/test
BENCH_DIR := build/bench
FUZZ_DIR := build/fuzz
# Seconds of one `make fuzz` run.
FUZZ_TIME ?= 180

.PHONY: deps build run configure-test test walk bench fuzz window-check

deps:
	scripts/install-deps

# CI sets RELEASE_WERROR=ON: the release build fails on a warning there, while
# a user's newer compiler only warns.
RELEASE_WERROR ?= OFF
build: deps
	cmake -S . -B $(RELEASE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DLANTARA_WERROR=$(RELEASE_WERROR) > /dev/null
	cmake --build $(RELEASE_DIR) -j$(JOBS)

# Without a display SDL's own offscreen video driver stands in, so that the
# program starts on a machine without one too.
run: build
	@if [ -z "$$DISPLAY$$WAYLAND_DISPLAY" ]; then export SDL_VIDEODRIVER=$${SDL_VIDEODRIVER:-offscreen}; fi; \
		$(ISOLATED) $(RELEASE_DIR)/LantaraPro

# The program's window under Xvfb, on both renderers (CI runs it): the test
# tree's program, whose sanitizers watch the window's start and end; Mesa's
# drivers leak at exit, so leaks are left to the unit tests here.
window-check: configure-test
	cmake --build $(TEST_DIR) --target LantaraPro
	ASAN_OPTIONS=detect_leaks=0 scripts/window-check $(TEST_DIR)/LantaraPro

# The test tree: the library at -O1 (the sanitized engine must keep its cycle)
# and its tests at -O0 (tests/CMakeLists.txt); line tables only, which is all
# a sanitizer report needs for its files and lines (TEST_DEBUG=-g for gdb).
TEST_DEBUG ?= -g1
configure-test: deps
	cmake -S . -B $(TEST_DIR) -G Ninja -DCMAKE_BUILD_TYPE= "-DCMAKE_CXX_FLAGS=-O1 $(TEST_DEBUG)" \
		"-DCMAKE_C_FLAGS=-O1 $(TEST_DEBUG)" -DLANTARA_TESTS=ON -DLANTARA_SANITIZE=ON -DLANTARA_WERROR=ON > /dev/null

# Most tests wait on sockets, device simulators, timers and X servers rather
# than compute (the engine, device and network tests use a third of their
# time on a core), so two run per core; at most 16 at once bound the memory
# of the sanitized processes.
TEST_JOBS ?= $(shell n=$$(( $(JOBS) * 2 )); echo $$(( n < 16 ? n : 16 )))
test: configure-test
	cmake --build $(TEST_DIR) -j$(JOBS)
	cd $(TEST_DIR) && $(ISOLATED) ctest -j$(TEST_JOBS) --output-on-failure

# Not part of `make test` or CI: the end-to-end memory walk of every screen
# (tests/endtoend/RoadWalk.cpp) WALKS times; a hundred take about half an hour.
WALKS ?= 100
walk: configure-test
	cmake --build $(TEST_DIR) -j$(JOBS) --target lantara_console_e2e
	cd $(TEST_DIR) && SDL_AUDIODRIVER=dummy LP_NUM_THREADS=0 ASAN_OPTIONS=detect_leaks=0 \
		LANTARA_TEST_DATA=$(ROOT)/tests/data LANTARA_E2E_WALKS=$(WALKS) \
		$(ISOLATED) $(ROOT)/tests/endtoend/own-net ./lantara_console_e2e --road walk

# Every benchmark runs, whatever the one before it missed; each appends the
# figures that missed their budgets to one file, printed at the end. A
# program that fails or does not end within BENCH_TIMEOUT seconds is listed
# there too, and any entry makes the run fail. The screens paint with the
# build's fonts, glyphs and skin, as the tests do.
BENCH_TIMEOUT ?= 1800
BENCH_MISSES := $(ROOT)/$(BENCH_DIR)/budget-misses.txt
bench: deps
	cmake -S . -B $(BENCH_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DLANTARA_BENCH=ON > /dev/null
	cmake --build $(BENCH_DIR)
	@: > $(BENCH_MISSES); \
	for b in $(BENCH_DIR)/bench/bench_*; do \
		echo "== $$(basename $$b)"; \
		LANTARA_BENCH_MISSES=$(BENCH_MISSES) LANTARA_TEST_FONTS=$(ROOT)/$(BENCH_DIR)/fonts timeout --kill-after=10 $(BENCH_TIMEOUT) $(ISOLATED) $$b; status=$$?; \
		if [ $$status -eq 124 ] || [ $$status -eq 137 ]; then \
			echo "$$(basename $$b): did not end within $(BENCH_TIMEOUT) s" >> $(BENCH_MISSES); \
		elif [ $$status -ne 0 ] && ! grep -q "^$$(basename $$b):" $(BENCH_MISSES); then \
			echo "$$(basename $$b): exit status $$status" >> $(BENCH_MISSES); \
		fi; \
	done; \
	echo "== Budgets missed"; \
	if [ -s $(BENCH_MISSES) ]; then cat $(BENCH_MISSES); exit 1; fi; \
	echo "none"

# Not part of `make test` or CI: clang with libFuzzer. Every target of
# tests/fuzz/targets.txt runs FUZZ_TIME seconds in turn, each with its own
# corpus and findings below build/fuzz and the seed folder the table names
# (the test tree replays the same seeds in CI). The suite's leak
# suppressions hold here too: libraries that keep a buffer until the process
# ends would end every run as a finding.
FUZZ_TABLE := tests/fuzz/targets.txt
FUZZ_TARGETS ?= $(shell awk '/^[a-z]/ {print $$1}' $(FUZZ_TABLE))
FUZZ_SEEDS = $(shell awk '$$1 == "$(1)" {print $$3}' $(FUZZ_TABLE))
# libFuzzer's entropic schedule counts every feature seen fewer than 256
# times (its default) as rare and looks each feature of every run up in that
# list one by one: for the show reader, whose runs reach ten thousand
# features, the look-up took half of each run and the target a fifth. At 16
# the list stays near its hundred rarest features, and the schedule still
# favours the inputs that reach them (in 40 s it reached more features than
# at the default).
FUZZ_OPTIONS ?= -entropic_feature_frequency_threshold=16

fuzz: deps
	@command -v clang++ > /dev/null && dpkg-query -W -f='$${Status}' libclang-rt-14-dev 2>/dev/null | grep -q 'ok installed' \
		|| { echo "make fuzz needs clang and libclang-rt-14-dev: run scripts/install-deps --fuzz"; exit 1; }
	cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE= "-DCMAKE_CXX_FLAGS=-O1 -g" "-DCMAKE_C_FLAGS=-O1 -g" \
		-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DLANTARA_FUZZ=ON > /dev/null
	cmake --build $(FUZZ_DIR) $(foreach t,$(FUZZ_TARGETS),--target fuzz_$(t))
	for pair in $(foreach t,$(FUZZ_TARGETS),$(t):$(call FUZZ_SEEDS,$(t))); do \
		t=$${pair%%:*}; seeds=$${pair#*:}; \
		mkdir -p $(FUZZ_DIR)/corpus/$$t $(FUZZ_DIR)/findings/$$t || exit 1; \
		LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
		$(ISOLATED) $(FUZZ_DIR)/tests/fuzz/fuzz_$$t $(FUZZ_OPTIONS) -max_total_time=$(FUZZ_TIME) -timeout=10 \
			-artifact_prefix=$(FUZZ_DIR)/findings/$$t/ $(FUZZ_DIR)/corpus/$$t $$seeds || exit 1; \
	done
