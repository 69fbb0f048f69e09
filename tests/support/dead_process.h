// A process number that no process has any more: what a program that died
// leaves in the names of its files.
#ifndef NYPLOT_TESTS_SUPPORT_DEAD_PROCESS_H
#define NYPLOT_TESTS_SUPPORT_DEAD_PROCESS_H

#include <sys/types.h>

namespace nyplot::testing {

pid_t DeadProcess();

}  // namespace nyplot::testing

#endif
