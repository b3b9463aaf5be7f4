# The one way in. Every target first installs the Debian packages that the machine lacks.
#
#   make addon [ROOT_CA=file.pem]             the folder to drop into a game, in dist/addons/ithmoor/
#   make test [PRESET=debug|tsan|fuzz]        the tests, by default on the release build
#   make bench                                the benchmarks
#   make format, make lint                    tidy the layout of the sources; check it, and run clang-tidy

PRESET ?= release
JOBS ?= $(shell getconf _NPROCESSORS_ONLN)
SOURCES = $(shell find src tests tools bench -name '*.h' -o -name '*.cpp')

.PHONY: addon test bench format lint packages configure

addon: configure
	cmake --build --preset $(PRESET) -j $(JOBS) --target addon
	@echo "$(if $(ROOT_CA),The addon trusts $(ROOT_CA).,No ROOT_CA was given: the addon trusts no real server.)"

test: configure
	cmake --build --preset $(PRESET) -j $(JOBS)
	ctest --preset $(PRESET) -j $(JOBS)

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
