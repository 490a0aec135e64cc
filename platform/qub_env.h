// qub_env.h - environment, user settings and the current object (qub_env.cpp).
#ifndef KX_PLATFORM_QUB_ENV_H
#define KX_PLATFORM_QUB_ENV_H

// Value of an environment variable, or null when it is not set.
const char* QUBGetEnv(const char* name);

// A user setting "name" from the settings file of name=value lines: the file
// named by QUB_SETTINGS, else $HOME/.config/qub/settings.txt (docs/platform.md).
// Non-zero when the setting exists; its text is copied, cut to size - 1 bytes
// (nothing is written when buffer is null or size below 1).
int QUBGetUserString(const char* name, char* buffer, int size);
// Stores a user setting: appends the line "name=value" to the settings file,
// where the last line of a name counts. Non-zero on success; a failure is one
// line on standard error naming the file and the reason.
int QUBPutUserString(const char* name, const char* value);

// The current object of the environment (the position the program works on),
// from the variables QUB_APPLICATION_NUMBER (default 180), QUB_OBJECT_ID
// (default 0) and QUB_PRIVAT_DATAPATH ... QUB_VERSIONSTRING (null when unset).
// A number that is not a plain decimal integer gives the default.
int         CurOb_Application_Number(void);
int         CurOb_Object_Id(void);
const char* CurOb_Privat_Datapath(void);
const char* CurOb_Programname(void);
const char* CurOb_Filername(void);
const char* CurOb_Basicname(void);
const char* CurOb_Suffixname(void);
const char* CurOb_Programstring(void);
const char* CurOb_Versionstring(void);

#endif
