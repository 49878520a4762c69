# The user's commands. Each installs what is missing first.
BUILD ?= build
PREFIX ?= /usr/local
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60

.PHONY: run test bench docs fuzz install deps build web serve deb clean

run: build
	./$(BUILD)/mervo

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	./$(BUILD)/bench/mervo-bench
	./$(BUILD)/bench/pace/mervo-pace-bench
	/usr/bin/python3 bench/web/page_bench.py $(BUILD)/web/site $(BUILD)/mervo-scripted patterns

# The README's pictures, made afresh by the program itself.
docs: build
	scripts/make-screenshots $(BUILD)

fuzz: deps
	scripts/fuzz build-fuzz $(FUZZ_SECONDS)

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

# The program in a web page: the site in build-web/site, built with em++.
web: deps
	NODE_PATH=/usr/share/nodejs emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release
	NODE_PATH=/usr/share/nodejs cmake --build build-web -j $(JOBS)

# The site on http://127.0.0.1:8000/ until stopped.
serve: web
	/usr/bin/python3 -m http.server 8000 --bind 127.0.0.1 --directory build-web/site

# The Debian package, built from a clean copy of the tracked files: the one
# .deb in build-deb/.
deb:
	scripts/install-deps deb
	scripts/build-deb build-deb $(JOBS)

deps:
	scripts/install-deps

clean:
	rm -rf $(BUILD) build-web build-deb
