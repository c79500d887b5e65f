# Set-up, build and test in one command each. Installs the Debian packages the
# build needs when they are missing.
BUILD      ?= build
BUILD_ASAN ?= build-asan
JOBS       ?= $(shell nproc)
PACKAGES   := cmake ninja-build g++ pkg-config googletest libgtest-dev libgmock-dev \
              libbenchmark-dev libsqlite3-dev nlohmann-json3-dev libbullet-dev \
              libsdl2-dev libegl-dev libgl-dev libgl1-mesa-dri libegl-mesa0 \
              libfreetype-dev fonts-noto-cjk libpng-dev
SCRIPT     ?= apps/truckgame/default_script.txt

.PHONY: deps configure build test test-asan play bench clean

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

test-asan: deps $(BUILD_ASAN)/build.ninja
	cmake --build $(BUILD_ASAN) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --test-dir $(BUILD_ASAN) --output-on-failure -j $(JOBS)

# With a display: a window played with the mouse and keyboard until it is
# closed. Without one: the headless run of SCRIPT, printing its timeline.
play: build
	@if [ ! -x $(BUILD)/truckgame ]; then echo "truckgame is not built yet"; exit 1; fi; \
	if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then $(BUILD)/truckgame --window --max-time 1e9; \
	else echo "no display: the headless run of $(SCRIPT)"; $(BUILD)/truckgame --script $(SCRIPT); fi

bench: build
	@for b in $(BUILD)/bench_*; do [ -x "$$b" ] && "$$b" || exit 1; done

clean:
	rm -rf $(BUILD) $(BUILD_ASAN)
