# The commands a player or developer needs: `make run`, `make test`, and `make check` while working.
BUILD_DIR ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 4)
SETUP_STAMP := $(BUILD_DIR)/.setup-done

.PHONY: run test check build format

run: build
	./$(BUILD_DIR)/vimble

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# The fast loop: everything but the rooms' long monkey runs.
check: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS) -LE long

build: $(SETUP_STAMP)
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVIMBLE_WARNINGS_AS_ERRORS=ON
	cmake --build $(BUILD_DIR) -j $(JOBS)

$(SETUP_STAMP): scripts/setup
	./scripts/setup
	mkdir -p $(BUILD_DIR) && touch $@

format: $(SETUP_STAMP)
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD_DIR) -j $(JOBS) --target format-scenes
	find engine backends game app tests bench tools -name '*.cpp' -o -name '*.h' | xargs clang-format -i
