BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: run test deps build configure clang clean

run: build
	cd $(BUILD)/program && ./zelvano

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

deps:
	@scripts/deps.sh

configure: deps
	@test -f $(BUILD)/CMakeCache.txt || cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The same sources must build with Clang as well.
clang: deps
	@test -f $(BUILD)-clang/CMakeCache.txt || CXX=clang++ cmake -S . -B $(BUILD)-clang -DCMAKE_BUILD_TYPE=Debug
	cmake --build $(BUILD)-clang -j $(JOBS)

clean:
	rm -rf $(BUILD) $(BUILD)-clang
