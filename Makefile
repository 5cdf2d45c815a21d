# Quick start: `make run` plays the game, `make test` builds and runs every test.
JOBS        ?= $(shell nproc)
BUILD       ?= build
TEST_BUILD  ?= build-test
BENCH_BUILD ?= build-bench
CMAKE_FLAGS ?=

.PHONY: deps configure build run test check bench clean

deps:
	@./scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSLICE_TESTS=OFF $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/apps/game/game $(ARGS)

test: deps
	cmake -S . -B $(TEST_BUILD) -DCMAKE_BUILD_TYPE=Debug -DSLICE_SANITIZE=ON -DSLICE_WERROR=ON -DSLICE_TESTS=ON -DSLICE_BENCH=ON $(CMAKE_FLAGS)
	cmake --build $(TEST_BUILD) -j $(JOBS)
	SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
		./scripts/run-tests $(TEST_BUILD) -j $(JOBS) $(CTEST_ARGS)

# The standing checks of the sources: formatting and the layer rules.
check: deps
	./scripts/check-format
	./scripts/check-layers

bench: deps
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DSLICE_TESTS=OFF -DSLICE_BENCH=ON $(CMAKE_FLAGS)
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	@for b in $$(cat $(BENCH_BUILD)/bench/benchmarks.txt); do \
		echo "== $$b"; ./$(BENCH_BUILD)/bench/$$b $(BENCH_ARGS) || exit 1; done

clean:
	rm -rf $(BUILD) $(TEST_BUILD) $(BENCH_BUILD)
