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

# The Debian package, zelvano-pro_<version>_<arch>.deb in the build folder,
# made from the program this build folder holds: nothing is compiled twice.
# STATUTE builds the law's wording in, as for the program.
.PHONY: package package-check statute
package: configure
	cmake --build $(BUILD) -j $(JOBS) --target zelvano zp_print zp_guide zp_package_files
	@scripts/package.sh $(BUILD)

# The package checked as CI checks it: lintian, its desktop entry, metadata
# and files, the program taken out of it started and logged in, and its
# install, upgrade, removal and purge into a scratch root.
package-check: package
	@tests/scripts/package_test.sh $(BUILD)

# The statute file from the law as Normattiva exports it (Akoma Ntoso XML),
# downloaded by the user: make statute AKN=export.xml [OUT=statute.tsv].
AKN ?=
OUT ?= statute.tsv
statute: configure
	cmake --build $(BUILD) -j $(JOBS) --target zp_makestatute
	$(BUILD)/zp_makestatute "$(AKN)" "$(OUT)"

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
