# Set-up, build and test in one command each. Installs the Debian packages the
# build needs when they are missing.
BUILD      ?= build
BUILD_ASAN ?= build-asan
BUILD_CLANG ?= build-clang
BUILD_FUZZ ?= build-fuzz
FUZZ_SECONDS ?= 30
FUZZ_TARGETS := design_table numbers_and_formats job_record interface_records task_city_tables \
                road_network_map chunk_template env_template station_layout tuning_record radio_list \
                settings_file body_class_table runner_script
JOBS       ?= $(shell nproc)
PACKAGES   := cmake ninja-build g++ pkg-config googletest libgtest-dev libgmock-dev \
              libbenchmark-dev libsqlite3-dev nlohmann-json3-dev libbullet-dev \
              libsdl2-dev libsdl2-mixer-dev libegl-dev libgl-dev libgl1-mesa-dri libegl-mesa0 \
              libfreetype-dev fonts-noto-cjk libpng-dev clang libclang-rt-14-dev \
              libzip-dev libpugixml-dev
SCRIPT     ?= apps/truckgame/default_script.txt

TEST_BINARIES := tg_tests
BUILD_DIR  ?= $(BUILD)

.PHONY: deps configure build test test-whole test-asan test-clang fuzz play bench soak soak-render sounds clean

deps:
	@missing=""; for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "installing:$$missing"; \
	  SUDO=""; [ "$$(id -u)" = 0 ] || SUDO=sudo; \
	  $$SUDO apt-get update -qq && DEBIAN_FRONTEND=noninteractive $$SUDO apt-get install -y -qq $$missing; \
	fi

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

$(BUILD_ASAN)/build.ninja: | deps
	cmake -S . -B $(BUILD_ASAN) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTG_SANITIZE=ON -DTG_BENCH=OFF

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# Every test binary of BUILD_DIR run once whole, in one process, from its
# build folder (as CTest runs it): no test may depend on another's leftovers.
test-whole:
	@for t in $(TEST_BINARIES); do \
	  echo "running $(BUILD_DIR)/$$t whole"; \
	  (cd $(BUILD_DIR) && ./$$t --gtest_brief=1) || exit 1; \
	done

# intercept_tls_get_addr=0: the leak checker's own record of dynamic TLS
# blocks (kept from __tls_get_addr calls) is at times garbage under load with
# this glibc, and its scan then crashes after every test has passed ("Tracer
# caught signal 11"). The blocks are the loader's heap allocations, which the
# checker still takes as reachable and scans, so no leak goes unseen.
test-asan: deps $(BUILD_ASAN)/build.ninja
	cmake --build $(BUILD_ASAN) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --test-dir $(BUILD_ASAN) --output-on-failure -j $(JOBS)

# The suite built by Clang, unoptimised (it compiles fastest; the tests are
# quick either way), with the check GCC's sanitizers lack: a double or float
# converted to a type that cannot hold it (Clang's runtime from
# libclang-rt-14-dev).
$(BUILD_CLANG)/build.ninja: | deps
	cmake -S . -B $(BUILD_CLANG) -G Ninja -DCMAKE_BUILD_TYPE= -DCMAKE_CXX_COMPILER=clang++ -DTG_BENCH=OFF \
	  "-DCMAKE_CXX_FLAGS=-fsanitize=float-cast-overflow -fno-sanitize-recover=float-cast-overflow" \
	  -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=float-cast-overflow

test-clang: deps $(BUILD_CLANG)/build.ninja
	cmake --build $(BUILD_CLANG) -j $(JOBS)
	ctest --test-dir $(BUILD_CLANG) --output-on-failure -j $(JOBS)

# libFuzzer programs for the parsers (tests/fuzz), each run FUZZ_SECONDS on
# its seed corpus; new inputs go to $(BUILD_FUZZ)/corpus, crashes beside it.
$(BUILD_FUZZ)/build.ninja: | deps
	cmake -S . -B $(BUILD_FUZZ) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	  -DTG_FUZZ=ON -DTG_BENCH=OFF

fuzz: deps $(BUILD_FUZZ)/build.ninja
	cmake --build $(BUILD_FUZZ) -j $(JOBS) --target $(addprefix fuzz_,$(FUZZ_TARGETS))
	@for t in $(FUZZ_TARGETS); do \
	  mkdir -p $(BUILD_FUZZ)/corpus/$$t $(BUILD_FUZZ)/crashes/$$t; \
	  echo "fuzzing $$t for $(FUZZ_SECONDS) s"; \
	  ASAN_OPTIONS=detect_leaks=0 $(BUILD_FUZZ)/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) -timeout=10 -max_len=4096 \
	    -artifact_prefix=$(BUILD_FUZZ)/crashes/$$t/ $(BUILD_FUZZ)/corpus/$$t tests/fuzz/corpus/$$t || exit 1; \
	done

# With a display: a window played with the mouse and keyboard until it is
# closed. Without one: the headless run of SCRIPT, printing its timeline.
play: build
	@if [ ! -x $(BUILD)/truckgame ]; then echo "truckgame is not built yet"; exit 1; fi; \
	if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then $(BUILD)/truckgame --window --max-time 1e9; \
	else echo "no display: the headless run of $(SCRIPT)"; $(BUILD)/truckgame --script $(SCRIPT); fi

bench: build
	@for b in $(BUILD)/bench_*; do [ -x "$$b" ] && "$$b" || exit 1; done

# Two hours of simulated time of deliveries one after another in one run of
# the game (not part of `make test`, about two minutes): every delivery
# settles and resident memory stays within 10 % after the first ten minutes.
soak: build
	cd $(BUILD) && ./tg_tests --gtest_also_run_disabled_tests --gtest_filter='SoakE2E.*'

# Writes the clips of data/Sounds/ anew (needs espeak-ng and sox, which only
# authoring uses; the build reads the committed files).
sounds:
	sh tools/make_sounds.sh
# 10,000 menu frames drawn offscreen: fails when the resident memory after
# frame 1,000 grows by more than 10 % (the renderer keeps at most two frames
# ahead of the GPU).
soak-render: build
	@$(BUILD)/bench_render_soak --benchmark_counters_tabular=true | tee $(BUILD)/soak-render.txt; \
	if grep -q "ERROR OCCURRED" $(BUILD)/soak-render.txt; then echo "soak-render: failed"; exit 1; fi

clean:
	rm -rf $(BUILD) $(BUILD_ASAN) $(BUILD_CLANG) $(BUILD_FUZZ)
