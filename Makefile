# The user's commands. Each installs the Debian packages it needs first
# (scripts/install-deps takes the set's name).
BUILD ?= build
WEB_BUILD ?= build-web
PREFIX ?= /usr/local
JOBS ?= $(shell nproc)
PORT ?= 8000
FUZZ_SECONDS ?= 60

.PHONY: run test bench docs fuzz install build web serve deb clean

# The program alone. A new build folder is made without the tests, which
# need packages that playing does not; a folder that has them keeps them.
CONFIGURE_PROGRAM = cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  $(if $(wildcard $(BUILD)/CMakeCache.txt),,-DMERVO_TESTS=OFF) $(CMAKE_FLAGS)

run:
	scripts/install-deps run
	$(CONFIGURE_PROGRAM)
	cmake --build $(BUILD) -j $(JOBS) --target mervo
	./$(BUILD)/mervo

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	./$(BUILD)/bench/mervo-bench
	node --no-experimental-fetch $(WEB_BUILD)/bench/wasm/mervo-step-bench.js
	./$(BUILD)/bench/mervo-line-editor-bench
	./$(BUILD)/bench/pace/mervo-pace-bench
	/usr/bin/python3 bench/web/page_bench.py $(WEB_BUILD)/site $(BUILD)/mervo-scripted patterns $(BUILD)/mervo

# The README's pictures, made afresh by the program itself.
docs: build
	scripts/make-screenshots $(BUILD) $(WEB_BUILD)/site

fuzz:
	scripts/install-deps test
	scripts/fuzz build-fuzz $(FUZZ_SECONDS)

# What is installed, built as the program is: no tests, no site.
install:
	scripts/install-deps run
	$(CONFIGURE_PROGRAM)
	cmake --build $(BUILD) -j $(JOBS) --target mervo mervo-scripted icons
	cmake --install $(BUILD) --prefix $(PREFIX)

# Everything the tests use, the web site included (and puppeteer-core, for
# the page's tests in Firefox, in $(BUILD)/node): the native build brings
# the em++ build in $(WEB_BUILD) up to date, sharing its parallel jobs.
build:
	scripts/install-deps test $(BUILD)/node
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMERVO_TESTS=ON \
	  -DMERVO_WEB_BUILD=$(abspath $(WEB_BUILD)) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

# The program in a web page: the site in $(WEB_BUILD)/site, built with em++.
# The manifest's icons are the program's own, drawn by the native mervo-icon.
web:
	scripts/install-deps run
	scripts/install-deps web
	$(CONFIGURE_PROGRAM)
	cmake --build $(BUILD) -j $(JOBS) --target icons
	NODE_PATH=/usr/share/nodejs emcmake cmake -S . -B $(WEB_BUILD) -DCMAKE_BUILD_TYPE=Release \
	  -DMERVO_SITE_ICONS=$(abspath $(BUILD))/icons
	NODE_PATH=/usr/share/nodejs cmake --build $(WEB_BUILD) -j $(JOBS)

# The site on http://127.0.0.1:$(PORT)/ until stopped; its folder is what
# any static web server serves (README: "On a web server").
serve: web
	@echo "Serving $(WEB_BUILD)/site/ on http://127.0.0.1:$(PORT)/ (copy that folder to an HTTPS host to publish it)"
	/usr/bin/python3 -m http.server $(PORT) --bind 127.0.0.1 --directory $(WEB_BUILD)/site

# The Debian package, built from a clean copy of the tracked files: the one
# .deb in build-deb/.
deb:
	scripts/install-deps deb
	scripts/build-deb build-deb $(JOBS)

clean:
	rm -rf $(BUILD) $(WEB_BUILD) build-deb
