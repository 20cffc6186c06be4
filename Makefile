# Front door over the CMake presets. `make play` and `make test` install
# what is missing, build and then start the game or run the tests.
JOBS ?= $(shell nproc)
ARGS ?=
# Tests that load the system's OpenGL driver: it unloads itself before the
# leak check, so they run without it (see .ci/run).
OPENGL_TESTS = /OpenGL|WindowShellTest\.

PREFIX ?= /usr/local

WEB_PORT ?= 8080

.PHONY: deps build play demo headless test asan bench format clean install package web serve-web test-web

deps:
	@bash scripts/install-deps.sh

build: deps
	@cmake --preset default >/dev/null
	@cmake --build --preset default -j $(JOBS)

play: build
	./build/default/sunnyward $(ARGS)

# The automatic player plays seven visits in the real window, to watch.
demo: build
	./build/default/sunnyward_player --demo --patterns playable $(ARGS)

test: build
	ctest --preset default -j $(JOBS)

asan: build
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS)
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 LSAN_OPTIONS=suppressions=$(CURDIR)/.ci/lsan.supp \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 ctest --preset asan -j $(JOBS) -E '$(OPENGL_TESTS)'
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 ctest --preset asan -j $(JOBS) -R '$(OPENGL_TESTS)'

# DESTDIR is honoured too (staged installs).
install: build
	cmake --install build/default --prefix $(PREFIX) --strip

# The Debian package, checked: build/default/package/sunnyward_*.deb
package: build
	cd build/default && cpack -G DEB -B package
	sh packaging/check-deb.sh build/default/package/sunnyward_*.deb build/default/resources

# The game as a web page in build/web/site (index.html, sunnyward.js/.wasm/.data).
# Its libraries are built once from Debian's sources into build/web-libs; the
# pictures and sounds are the desktop build's.
web:
	@bash scripts/install-deps.sh --web
	@cmake --preset default >/dev/null
	@cmake --build --preset default --target resources -j $(JOBS)
	@bash scripts/web-libs.sh build/web-libs
	@cmake --preset web >/dev/null
	@cmake --build --preset web -j $(JOBS)

# Serves the page on http://127.0.0.1:$(WEB_PORT)/ for a person to open.
serve-web: web
	@echo "Sunnyward: http://127.0.0.1:$(WEB_PORT)/"
	python3 -m http.server $(WEB_PORT) --bind 127.0.0.1 --directory build/web/site

# The page in headless Chromium, tapped through with touch events and
# compared with the desktop's headless run of the same taps.
test-web: web build
	bash tests/web/run.sh

bench: build
	./build/default/bench/engine_bench

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build
