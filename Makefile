# make draw  : install what is missing, build, draw an example part into out/
# make test  : install what is missing, build, run every test
# make test-sanitize : the same tests built with AddressSanitizer and UBSan
# make bench : benchmarks of every example view and the comparison with ezdxf (bench/README.md)
# make callgrind : instruction counts per example view (the baseline in bench/README.md)
JOBS ?= $(shell nproc)
BUILD ?= build

.PHONY: deps build draw test test-sanitize bench-build bench callgrind clean

deps:
	@tools/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

draw: build
	mkdir -p out
	$(BUILD)/partdraft draw examples/housed-part.json --code 21 -o out/housed-part.png -o out/housed-part.dxf --trace out/housed-part.trace
	@echo "drawn: out/housed-part.png out/housed-part.dxf out/housed-part.trace"

test: build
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
