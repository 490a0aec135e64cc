// viewer_tempname.h - the pid in the name of a temporary file or folder.
// A writer that makes a new file beside its target (or a run folder) names it
// prefix, its pid, a separator and the six characters of mkstemp or mkdtemp
// (".qubnew-4711-AbC123", "kx-fem.4711.AbC123"), so that one a killed run left
// can be told from one of a run still going. The viewer's PDF, the platform's
// replacements and copies and the FE road's run folders all read the pid back
// with this one parser.
#ifndef KX_VIEWER_VIEWER_TEMPNAME_H
#define KX_VIEWER_VIEWER_TEMPNAME_H

// The largest pid a Linux system can hand out (PID_MAX_LIMIT of a 64-bit
// kernel, 2^22): a larger number in a name was written by no process of ours.
enum { VIEWER_PID_MAX = 4 * 1024 * 1024 };

// The pid in name: prefix, then 1 to VIEWER_PID_MAX written in decimal digits
// without a leading zero or sign, then separator and exactly six characters;
// 0 for any other name (also one whose number lies beyond any pid, which a
// conversion to pid_t could turn into a live process's).
long Viewer_Name_Pid(const char* name, const char* prefix, char separator);

#endif
