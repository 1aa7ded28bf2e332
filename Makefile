BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: run test deps build program configure clang clean format

# Only the program and what it needs: tests and benchmarks are left to `make test`.
run: program
	cd $(BUILD)/program && ./zelvano

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

deps:
	@scripts/deps.sh

# Warnings stop the build only when asked: CI passes WERROR=ON. The law's
# wording is not kept in the repository: STATUTE names the statute file to
# build into the law reader (see the README); once given, the build folder
# keeps it. scripts/configure.sh configures a build folder again whenever
# either differs from its own, and starts afresh (keeping the user's files)
# a folder made by another generator than Ninja.
WERROR ?= OFF
STATUTE ?=
CONFIGURE = scripts/configure.sh $(1) $(2) $(WERROR) $(if $(STATUTE),$(abspath $(STATUTE)))

configure: deps
	@$(call CONFIGURE,$(BUILD),RelWithDebInfo)

# zp_store checks the password store every time, whether or not anything
# else had to be built.
program: configure
	cmake --build $(BUILD) -j $(JOBS) --target zelvano zp_print zp_guide zp_store

# Everything, the benchmarks included (they are left out of the default target).
build: configure
	cmake --build $(BUILD) -j $(JOBS) --target all zp_benchmarks

# The same sources must build with Clang as well.
clang: deps
	@CXX=clang++ $(call CONFIGURE,$(BUILD)-clang,Debug)
	cmake --build $(BUILD)-clang -j $(JOBS) --target all zp_benchmarks

# The user's archive, settings and password store live in the program folder:
# a clean removes what the build made and keeps them.
clean:
	@scripts/clean.sh $(BUILD) $(BUILD)-clang

# One look for every source.
format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i
