# Set-up, build and test of the game. `make run` and `make test` do everything
# a fresh Debian 12 machine needs: install the missing packages (as root) or
# say which to install, configure, build, build the demo content, then start
# the game or run every test.

BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
FUZZ_BUILD ?= build-fuzz
FUZZ_RUNS ?= 100000
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

PACKAGES := build-essential cmake ninja-build pkg-config \
	libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev \
	libpng-dev fonts-dejavu-core lame libgtest-dev libbenchmark-dev xvfb xauth \
	clang-format

.PHONY: all deps configure build run test sanitize-test format-check fuzz clean

all: build

deps:
	@missing=""; \
	for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    echo "Installing:$$missing"; \
	    DEBIAN_FRONTEND=noninteractive apt-get update -qq && \
	    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing; \
	  else \
	    echo "Missing packages. Run this once, then try again:"; \
	    if command -v sudo >/dev/null 2>&1; then \
	      echo "  sudo apt-get install -y$$missing"; \
	    else \
	      echo "  as root: apt-get install -y$$missing"; \
	    fi; \
	    exit 1; \
	  fi; \
	fi

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

# An existing build folder takes new CMAKE_FLAGS as well.
configure: deps $(BUILD)/build.ninja
	@if [ -n "$(CMAKE_FLAGS)" ]; then cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null; fi

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# Only what the game needs: both programs and the demo data. `make test`
# builds the rest (tests, benchmarks, fuzz targets).
run: configure
	cmake --build $(BUILD) -j $(JOBS) --target vorla vorla-dev content
	cd $(BUILD) && ./vorla

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The same suite built with AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize-test:
	$(MAKE) test BUILD=$(SANITIZE_BUILD) CMAKE_FLAGS="-DVORLA_SANITIZE=ON -DVORLA_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug $(CMAKE_FLAGS)"

# Every C++ file under version control is as clang-format writes it.
format-check:
	@git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror

# Each fuzz target of tests/fuzz for FUZZ_RUNS inputs, built with clang's
# libFuzzer and the sanitizers; the built data's files (when there are) seed
# the save, table and item targets. New inputs go to $(FUZZ_BUILD)/corpus.
FUZZ_TARGETS := $(basename $(notdir $(wildcard tests/fuzz/fuzz_*.cpp)))
FUZZ_SEEDS_fuzz_save := $(BUILD)/data/ui
FUZZ_SEEDS_fuzz_table_file := $(BUILD)/data/ui
FUZZ_SEEDS_fuzz_item_file := $(BUILD)/data/ui
FUZZ_SEEDS_fuzz_hair_table := $(BUILD)/data/ui
FUZZ_SEEDS_fuzz_map := $(BUILD)/data/map/Greenvale
FUZZ_SEEDS_fuzz_line_reader := $(BUILD)/data/map/Greenvale
FUZZ_SEEDS_fuzz_world := $(BUILD)/data/world
fuzz: deps
	@command -v clang++ >/dev/null || { echo "fuzz: clang++ is not installed"; exit 1; }
	@if [ ! -f $(FUZZ_BUILD)/build.ninja ]; then CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja \
	  -DVORLA_FUZZ=ON -DVORLA_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS); \
	elif [ -n "$(CMAKE_FLAGS)" ]; then cmake -S . -B $(FUZZ_BUILD) $(CMAKE_FLAGS) >/dev/null; fi
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_targets
	@mkdir -p $(FUZZ_BUILD)/logs
	@for name in $(FUZZ_TARGETS); do \
	  mkdir -p $(FUZZ_BUILD)/corpus/$$name; \
	  echo "fuzz: $$name, $(FUZZ_RUNS) inputs"; \
	  $(FUZZ_BUILD)/$$name -runs=$(FUZZ_RUNS) -timeout=10 -rss_limit_mb=2048 \
	    $(FUZZ_BUILD)/corpus/$$name $$($(MAKE) -s --no-print-directory fuzz-seeds-$$name) \
	    >$(FUZZ_BUILD)/logs/$$name.log 2>&1 || { tail -40 $(FUZZ_BUILD)/logs/$$name.log; exit 1; }; \
	done

fuzz-seeds-%:
	@[ -d "$(FUZZ_SEEDS_$*)" ] && echo "$(FUZZ_SEEDS_$*)" || true

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD)
