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

void LoadInterpreter();
bool EnsureInterpreter();
bool InterpreterLoaded();
// Frees the library; EDLLProblem "Exit failed !" when that fails. Runs by
// itself at program end.
void UnloadInterpreter();
// Frees every reference the process holds, so that the next use loads a
// fresh copy.
void KillInterpreter();

// Run the interpreter (object file) or its label run on `name`, with the
// option word in and out. Empty when the entry is missing or the run
// failed. A name the library's buffer cannot hold raises EInOutError.
std::string CallInterpreter(const std::string& name, int32_t& word);
std::string CallLabels(const std::string& name, int32_t& word);
std::string InterpreterVersion();

}  // namespace nyplot

#endif
