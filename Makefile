# The one way in. Every target first installs the Debian packages that the machine lacks.
#
#   make addon [ROOT_CA=file.pem]             the folder to drop into a game, in dist/addons/ithmoor/
#   make run                                  one visit to a town in the headless host, with a picture in build/
#   make test [PRESET=debug|tsan|fuzz]        the tests, by default on the release build
#   make soak [SEED=n] [DURATION=seconds]     the tests' soak with another seed or for longer; takes PRESET too
#   make bench                                the benchmarks
#   make format, make lint                    tidy the layout of the sources; check it, and run clang-tidy

PRESET ?= release
JOBS ?= $(shell getconf _NPROCESSORS_ONLN)
SOURCES = $(shell find src tests tools bench -name '*.h' -o -name '*.cpp')

.PHONY: addon run test soak bench format lint packages configure

addon: configure
	cmake --build --preset $(PRESET) -j $(JOBS) --target addon
	@echo "$(if $(ROOT_CA),The addon trusts $(ROOT_CA).,No ROOT_CA was given: the addon trusts no real server.)"

run: addon
	cmake --build --preset $(PRESET) -j $(JOBS) --target visit
	build/$(PRESET)/bin/visit dist/addons/ithmoor/bin/libithmoor.* build/visit.png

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
