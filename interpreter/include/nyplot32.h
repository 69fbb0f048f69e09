/* The four entries of libnyplot32.so. */
#ifndef NYPLOT32_H
#define NYPLOT32_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define NYPLOT_EXPORT __attribute__((visibility("default")))

/* Interprets one page of the plot file named in `name` (256 bytes; the name
 * may end in " -Z<offset>" to start at a byte offset) and writes the object
 * file. On return `name` holds the object file's path, or is empty when the
 * run failed: then, when the cause is not the plot's content (a file that
 * cannot be read, a temporary folder that is missing, not writable or full,
 * too little memory, a cancelled run), an English reason text follows the
 * empty name from name[1]; otherwise name[1] is empty too. `*word` carries
 * the option in (0 silent, 1 reporting on standard error, 2 silent with IP
 * points in the extents) and the next-page offset out. Returns `name`.
 * Calls from several threads run side by side. */
NYPLOT_EXPORT char* NYPLOT(char* name, int32_t* word);

/* The same run, writing the label file (one label text per line). */
NYPLOT_EXPORT char* NYLABELS(char* name, int32_t* word);

/* "32.07e", owned by the library. */
NYPLOT_EXPORT const char* VERSION(void);

/* Asks every run under way (in other threads) to stop: each ends soon as a
 * failed run with the reason "Cancelled", leaves no output file and frees
 * its memory. Returns at once; with no run under way it does nothing. */
NYPLOT_EXPORT void RESET(void);

typedef char* (*NyPlotEntry)(char*, int32_t*);
typedef const char* (*NyVersionEntry)(void);
typedef void (*NyResetEntry)(void);

#ifdef __cplusplus
}
#endif

#endif
