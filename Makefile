# The one way in. Every target first installs the Debian packages that the machine lacks.
#
#   make addon [ROOT_CA=file.pem]             the folder to drop into a game, in dist/addons/ithmoor/, with the
#                                             files for this machine and for macOS on x86-64
#   make native [ROOT_CA=file.pem]            only the file for this machine, which make run loads
#   make run                                  one visit to a town in the headless host, with a picture in build/
#   make test [PRESET=debug|tsan|fuzz]        the tests, by default on the release build
#   make soak [SEED=n] [DURATION=seconds]     the tests' soak with another seed or for longer; takes PRESET too
#   make bench                                the benchmarks
#   make format, make lint                    tidy the layout of the sources; check it, and run clang-tidy

PRESET ?= release
JOBS ?= $(shell getconf _NPROCESSORS_ONLN)
SOURCES = $(shell find src tests tools bench -name '*.h' -o -name '*.cpp')

TRUSTED = $(if $(ROOT_CA),The addon trusts $(ROOT_CA).,No ROOT_CA was given: the addon trusts no real server.)
NATIVE_FILE = libithmoor.$(if $(filter Darwin,$(shell uname -s)),dylib,so)

.PHONY: addon native macos run test soak bench format lint packages macos-packages configure

addon: native macos

native: configure
	cmake --build --preset $(PRESET) -j $(JOBS) --target addon
	@echo "$(TRUSTED)"

# The macOS build cannot run the kit generator, so it embeds the kit that this machine's build made. It builds its
# own OpenSSL and utf8proc once, in build/macos/.
macos: native macos-packages
	cmake --preset macos --log-level=WARNING -DITHMOOR_ROOT_CA="$(abspath $(ROOT_CA))" -DITHMOOR_LIBRARY_JOBS=$(JOBS) \
	    -DITHMOOR_KIT_FILE=$(CURDIR)/build/$(PRESET)/src/toon/kit/kit.glb
	cmake --build --preset macos -j $(JOBS) --target addon
	@echo "$(TRUSTED)"

run: native
	cmake --build --preset $(PRESET) -j $(JOBS) --target visit
	build/$(PRESET)/bin/visit dist/addons/ithmoor/bin/$(NATIVE_FILE) build/visit.png

test: configure
	cmake --build --preset $(PRESET) -j $(JOBS)
	ctest --preset $(PRESET) -j $(JOBS)

soak: configure
	cmake --build --preset $(PRESET) -j $(JOBS) --target soak_test
	ITHMOOR_SOAK_SEED=$(SEED) ITHMOOR_SOAK_SECONDS=$(DURATION) build/$(PRESET)/bin/soak_test --gtest_filter='Soak.*'

bench: configure
	cmake --build --preset $(PRESET) -j $(JOBS) --target benchmarks
	for program in build/$(PRESET)/bin/*_bench; do $$program || exit; done

format: packages
	@clang-format -i $(SOURCES)

lint: configure
	@clang-format --dry-run --Werror $(SOURCES)
	.ci/tidy build/$(PRESET) $(JOBS)

# The authority is passed even when empty, so that a build never inherits an earlier one's.
configure: packages
	cmake --preset $(PRESET) --log-level=WARNING -DITHMOOR_ROOT_CA="$(abspath $(ROOT_CA))"

packages:
	@.ci/install-packages

macos-packages:
	@.ci/install-packages macos
