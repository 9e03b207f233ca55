#pragma once
// Starting a program in a new process the way this layer's children run: their own
// session, default signal handling, standard streams on /dev/null, none of our other
// descriptors, and, unless asked otherwise, killed when the thread that started them ends.
#include <sys/types.h>

#include <string>
#include <vector>

namespace platform::detail {

// The program's UI thread starts the children and lives as long as the program, so a child
// that ends with its starter ends with the program, however the program ends.
enum class ChildLifetime { EndsWithStarter, OutlivesStarter };

struct ChildPlan {
  std::string program;            // the file to run
  std::vector<std::string> args;  // argv[1] onwards; argv[0] is the program
  std::string folder;             // the working folder; empty: ours
  ChildLifetime lifetime = ChildLifetime::EndsWithStarter;
};

// The child's pid once the program runs in it; -1, with the errno value in *error, when it
// could not be run (that child is then reaped already).
pid_t StartChild(const ChildPlan& plan, int* error);

}  // namespace platform::detail
