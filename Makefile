# A thin front of the CMake presets.
#
#   make run                                     build and start the game
#   make test [FILTER=regex]                     build and run the tests
#   make bench [FILTER=regex]                    build and run the benchmarks
#   make format | make lint                      format the sources | check their format, the docs' names and the belts' files
#   make alone                                   compile each source, test and header on its own, syntax only
#
# PRESET is release, dev or sanitize. JOBS is the number of parallel jobs.

PRESET ?= release
JOBS ?= $(shell nproc)
FILTER ?= .

BUILD := build/$(PRESET)
SOURCES := find src tests bench -name '*.h' -o -name '*.cpp'
CLANG_FORMAT := xargs -P $(JOBS) -n 100 clang-format-19

.PHONY: game run test bench format lint alone packages clean

game: $(BUILD)/build.ninja
	cmake --build --preset $(PRESET) -j $(JOBS) --target hollowmere

run: game
	$(BUILD)/hollowmere

test: $(BUILD)/build.ninja
	cmake --build --preset $(PRESET) -j $(JOBS)
	ctest --preset $(PRESET) -j $(JOBS) -R '$(FILTER)'

bench: $(BUILD)/build.ninja
	cmake --build --preset $(PRESET) -j $(JOBS) --target hollowmere_bench
	bench/run $(BUILD)/hollowmere_bench '$(FILTER)'

format: packages
	$(SOURCES) | $(CLANG_FORMAT) -i

lint: packages
	$(SOURCES) | $(CLANG_FORMAT) --dry-run --Werror
	tools/doc_names.py
	tools/file_pairs.py src/game/conveyors

# Each file alone needs the precompiled headers of the build whose flags it takes.
alone: $(BUILD)/build.ninja
	cmake --build --preset $(PRESET) -j $(JOBS) --target precompiled_engine precompiled_game precompiled_test
	tools/compile_alone.py $(BUILD) --jobs $(JOBS)

packages:
	@tools/install-packages

clean:
	rm -rf build compile_commands.json

$(BUILD)/build.ninja: | packages
	cmake --preset $(PRESET)
	ln -sf $(BUILD)/compile_commands.json compile_commands.json
