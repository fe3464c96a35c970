# A thin front: the scripts in tools/ do the work and install what they need. Each of them
# answers --help.
.PHONY: help test run dist fuzz bench clean

# Nothing happens unless asked: make alone says what can be asked.
help:
	@echo "make test    build everything and run every test (as root: installs what is missing)"
	@echo "make run     build the program and start it under Wine (a picture of it without a display)"
	@echo "make dist    the release in dist/, from a tree that holds no changes beside its commit"
	@echo "make fuzz    the long fuzzing: make fuzz [FUZZ_RUNS=executions per target, 10 million]"
	@echo "make bench   the program against three floors under Wine: make bench [BENCH_RUNS=30]"
	@echo "make clean   remove build/ and dist/ (the 32-bit route's cache stays: tools/win32-route --help)"
	@echo "CMAKE_BUILD_PARALLEL_LEVEL=N sets the build jobs; README.md says more."

test:
	tools/test-all

run:
	tools/run

dist:
	tools/dist

fuzz:
	tools/fuzz $(FUZZ_RUNS)

bench:
	tools/bench

clean:
	rm -rf build dist
