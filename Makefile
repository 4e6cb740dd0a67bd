# make draw  : install what drawing needs, build the tool and its libraries, draw an example part into out/
# make test  : install what the tests need too, build everything, run every test
# make test-sanitize : the same tests built with AddressSanitizer and UBSan
# make bench : benchmarks of every example view and the comparison with ezdxf (bench/README.md)
# make callgrind : instruction counts per example view (the baseline in bench/README.md)
JOBS ?= $(shell nproc)
BUILD ?= build

.PHONY: deps deps-draw build build-draw draw test test-sanitize bench-build bench callgrind clean

deps:
	@tools/install-deps.sh

deps-draw:
	@tools/install-deps.sh draw

build: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

# Only the tool, its libraries and the PNG module: no tests, no test packages.
# A build directory configured with tests keeps them; a fresh one leaves them out.
build-draw: deps-draw
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(if $(wildcard $(BUILD)/CMakeCache.txt),,-DPARTDRAFT_TESTS=OFF)
	cmake --build $(BUILD) -j $(JOBS) --target partdraft

draw: build-draw
	mkdir -p out
	$(BUILD)/partdraft draw examples/housed-part.json --code 21 -o out/housed-part.png -o out/housed-part.dxf --trace out/housed-part.trace
	@echo "drawn: out/housed-part.png out/housed-part.dxf out/housed-part.trace"

test: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPARTDRAFT_TESTS=ON
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-sanitize: deps
	cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPARTDRAFT_SANITIZE=ON
	cmake --build build-sanitize -j $(JOBS)
	cd build-sanitize && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

bench-build: deps
	cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPARTDRAFT_BENCH=ON -DPARTDRAFT_TESTS=OFF
	cmake --build build-bench -j $(JOBS)

bench: bench-build
	/usr/bin/python3 bench/report.py build-bench
	/usr/bin/python3 bench/ezdxf_compare.py build-bench

callgrind: bench-build
	bench/callgrind.sh build-bench

clean:
	rm -rf build build-sanitize build-bench out
