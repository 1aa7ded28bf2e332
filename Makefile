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

# Warnings stop the build only when asked: CI passes WERROR=ON. The build
# folder is configured again whenever the setting differs from its own.
WERROR ?= OFF
SET_WERROR = grep -qx 'ZP_WERROR:BOOL=$(WERROR)' $(1)/CMakeCache.txt || cmake -S . -B $(1) -DZP_WERROR=$(WERROR)

# The law's wording is not kept in the repository: STATUTE names the statute
# file to build into the law reader (see the README); once given, the build
# folder keeps it.
STATUTE ?=
SET_STATUTE = $(if $(STATUTE),grep -qx 'ZP_STATUTE_TSV:FILEPATH=$(abspath $(STATUTE))' $(1)/CMakeCache.txt || \
  cmake -S . -B $(1) -DZP_STATUTE_TSV=$(abspath $(STATUTE)),true)

configure: deps
	@test -f $(BUILD)/CMakeCache.txt || cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZP_WERROR=$(WERROR)
	@$(call SET_WERROR,$(BUILD))
	@$(call SET_STATUTE,$(BUILD))

program: configure
	cmake --build $(BUILD) -j $(JOBS) --target zelvano zp_print zp_guide

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The same sources must build with Clang as well.
clang: deps
	@test -f $(BUILD)-clang/CMakeCache.txt || \
	  CXX=clang++ cmake -S . -B $(BUILD)-clang -DCMAKE_BUILD_TYPE=Debug -DZP_WERROR=$(WERROR)
	@$(call SET_WERROR,$(BUILD)-clang)
	@$(call SET_STATUTE,$(BUILD)-clang)
	cmake --build $(BUILD)-clang -j $(JOBS)

# The user's archive, settings and password store live in the program folder:
# a clean removes what the build made and keeps them.
clean:
	@scripts/clean.sh $(BUILD) $(BUILD)-clang

# One look for every source.
format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i
