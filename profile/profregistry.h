// profregistry.h - a registry of used catalogue profiles: each name is looked
// up once (Get_Profile_Values) and kept with its 35 values and family code
// under an identifier 131072 + k for the k-th entry. The fixed-length forms
// serve callers that pass every argument by reference and strings as
// character fields with a separate length; they write their result into the
// first argument. The program itself calls none of these.
#ifndef KX_PROFILE_PROFREGISTRY_H
#define KX_PROFILE_PROFREGISTRY_H

const int PROFILE_REGISTRY_BASE = 131072;

// The identifier of the name (added when new), 0 when the catalogue does not
// know it or the registry cannot grow.
int  Profile_Registry_Add(const char* name);
// The identifier of a registered name with its values (min(n, 35) copied, the
// rest of n set to 0) and family code; 0 when it is not registered.
int  Profile_Registry_Find(const char* name, float* values, int n, int* family);
// The name (at most size - 1 characters), values and family code of an
// identifier; 0 when there is none.
int  Profile_Registry_Get(int identifier, char* name, int size, float* values, int n, int* family);
// Forgets every entry.
void Profile_Registry_Clear(void);

void Get_Profile_Values_Fixed(int* result, const char* name, const int* length, float* values,
                              char* family);
void Profile_Registry_Add_Fixed(int* result, const char* name, const int* length);
void Profile_Registry_Find_Fixed(int* result, const char* name, const int* length, float* values,
                                 const int* n, int* family);
void Profile_Registry_Get_Fixed(int* result, const int* identifier, char* name, const int* length,
                                float* values, const int* n, int* family);

#endif
