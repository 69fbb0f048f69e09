/*
 * Forks a child that exits at once, waits for it and returns its number.
 */
#include "dead_process.h"

#include <sys/wait.h>
#include <unistd.h>

namespace nyplot::testing {

pid_t DeadProcess() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  int status = 0;
  // Until it is waited for, the child remains a zombie and keeps its number.
  waitpid(child, &status, 0);
  return child;
}

}  // namespace nyplot::testing
