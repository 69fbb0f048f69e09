// The binding of the interpreter library, loaded at run time: one per
// process, loaded on first use and freed once at program end.
#ifndef NYPLOT_VIEW_INTERPRETER_BINDING_H
#define NYPLOT_VIEW_INTERPRETER_BINDING_H

#include <cstdint>
#include <string>

namespace nyplot {

// The library file, looked for beside the executable first, then by the
// system's search.
constexpr char kInterpreterLibrary[] = "libnyplot32.so";
// What InterpreterVersion answers without a library.
constexpr char kNoInterpreterVersion[] = "--.--";
// The reason of a run that RESET stopped.
constexpr char kCancelledReason[] = "Cancelled";

void LoadInterpreter();
bool EnsureInterpreter();
bool InterpreterLoaded();
// Frees the library; EDLLProblem "Exit failed !" when that fails. Runs by
// itself at program end.
void UnloadInterpreter();
// Frees every reference the process holds, so that the next use loads a
// fresh copy.
void KillInterpreter();

// What a run handed back: the output file, or why the run failed when the
// library said so ("Cannot read the plot file /x/a.plt: Permission
// denied", "Cancelled"); both empty when the entry is missing or the plot
// just held nothing to draw.
struct TInterpreterReply {
  std::string Name;
  std::string Reason;
  // Nothing ran: the library or the entry is not there (or is going).
  bool Missing = false;
};
// Run the interpreter (object file) or its label run on `name`, with the
// option word in and out; safe from a worker thread while the binding
// stays as it is. A name the library's buffer cannot hold raises
// EInOutError.
TInterpreterReply CallInterpreterReply(const std::string& name, int32_t& word);
TInterpreterReply CallLabelsReply(const std::string& name, int32_t& word);
// Asks the runs under way, on any thread, to stop: each then ends soon as
// a failed run with the reason "Cancelled" and leaves no file. Returns at
// once; does nothing without the entry.
void ResetInterpreter();
// The loaded library has its label entry.
bool InterpreterHasLabels();
std::string InterpreterVersion();

}  // namespace nyplot

#endif
