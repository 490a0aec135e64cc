// profregistry.cpp - the registry of used catalogue profiles.
// A growable array of entries (10 more at a time) that lives for the run; an
// entry is added only when the catalogue knows its name.
#include "profile/profregistry.h"

#include "lib/memhelp.h"
#include "lib/textfile.h"
#include "profile/profmanager.h"
#include "profile/proftable.h"

#include <cstring>

static const int NAME_SIZE = 36;   // 35 characters and the terminator
static const int GROWTH = 10;

// Plain data without pointers, so growing the table may move entries bytewise and a slot needs no
// construction. The name holds the prepared key, not the caller's spelling.
struct Registry_Entry {
    int   identifier;
    int   family;
    char  name[NAME_SIZE];
    float values[PROFIL_VALUE_COUNT];
};

// An entry's address holds only until the table next grows or is cleared, which is why callers get
// identifiers and copies, not pointers.
static Registry_Entry* s_entries;
static int s_count;
static int s_capacity;

// The comparison is exact and case-sensitive, so the key must have been prepared as
// Profile_Registry_Add prepares it.
static Registry_Entry* _By_Name(const char* key)
{
    for (int i = 0; i < s_count; ++i)
        if (strcmp(s_entries[i].name, key) == 0) return &s_entries[i];
    return nullptr;
}

static Registry_Entry* _By_Identifier(int identifier)
{
    for (int i = 0; i < s_count; ++i)
        if (s_entries[i].identifier == identifier) return &s_entries[i];
    return nullptr;
}

// A null values or an n of 0 or less copies no values, yet the family code is still delivered.
static void _Copy_Out(const Registry_Entry* entry, float* values, int n, int* family)
{
    for (int k = 0; values && k < n; ++k) values[k] = k < PROFIL_VALUE_COUNT ? entry->values[k] : 0.0f;
    if (family) *family = entry->family;
}

int Profile_Registry_Add(const char* name)
{
    char key[NAME_SIZE];
    // Profile_Registry_Find uses the same size and flags; if the two differed, a registered name
    // could be missed.
    Copy_Trim_Pad_String(name, key, NAME_SIZE, 1 | 2);
    const Registry_Entry* known = _By_Name(key);
    if (known) return known->identifier;
    // Capacity runs 0, 10, 20 and so on. The new address goes to a local first, so a failed growth
    // leaves table, count and capacity as they were.
    if (s_count == s_capacity) {
        int capacity = s_count + GROWTH;
        void* grown = Mem_Realloc(__FILE__, __LINE__, "profile registry", s_entries,
                                  capacity * (int)sizeof(Registry_Entry));
        if (!grown) return 0;
        s_entries = (Registry_Entry*)grown;
        s_capacity = capacity;
    }
    // The slot lies just past the counted entries. If the catalogue lookup fails, the count stays
    // and the next addition reuses the slot.
    Registry_Entry* entry = &s_entries[s_count];
    char family_text[PROFIL_FAMILY_SIZE];
    if (Get_Profile_Values(key, entry->values, family_text) <= 0) return 0;
    memcpy(entry->name, key, sizeof key);
    entry->family = Profile_Family_Code(key);
    // Counting comes last, so searches see only complete entries. The first entry gets 131072 + 1
    // = 131073.
    entry->identifier = PROFILE_REGISTRY_BASE + ++s_count;
    return entry->identifier;
}

int Profile_Registry_Find(const char* name, float* values, int n, int* family)
{
    char key[NAME_SIZE];
    Copy_Trim_Pad_String(name, key, NAME_SIZE, 1 | 2);
    const Registry_Entry* entry = _By_Name(key);
    // An unknown name leaves the caller's values and family untouched.
    if (!entry) return 0;
    _Copy_Out(entry, values, n, family);
    return entry->identifier;
}

int Profile_Registry_Get(int identifier, char* name, int size, float* values, int n, int* family)
{
    const Registry_Entry* entry = _By_Identifier(identifier);
    if (!entry) return 0;
    if (name && size > 0) Copy_Trim_Pad_String(entry->name, name, size, 0);
    _Copy_Out(entry, values, n, family);
    return entry->identifier;
}

// Numbering restarts at 131073 afterwards, so an identifier kept from before may then name a
// different profile.
void Profile_Registry_Clear(void)
{
    if (s_entries) Mem_Free(__FILE__, __LINE__, "profile registry", s_entries);
    s_entries = nullptr;
    s_count = s_capacity = 0;
}

// ---- fixed-length forms ----------------------------------------------------------

// The field as a terminated string of at most 35 characters.
static void _Field_Text(const char* field, const int* length, char text[NAME_SIZE])
{
    // A null field, a null length or a length below 1 gives an empty text; a length of 80 is cut
    // to 35.
    int n = field && length && *length > 0 ? *length : 0;
    if (n > NAME_SIZE - 1) n = NAME_SIZE - 1;
    memcpy(text, field ? field : "", (size_t)n);
    text[n] = '\0';
}

void Get_Profile_Values_Fixed(int* result, const char* name, const int* length, float* values,
                              char* family)
{
    // Without a result nothing is looked up, whereas the registry forms below do their work even
    // when result is null.
    if (!result) return;
    if (!Profile_Manager_Available()) {
        *result = -1;
        return;
    }
    char text[NAME_SIZE];
    _Field_Text(name, length, text);
    *result = Get_Profile_Values(text, values, family);
}

void Profile_Registry_Add_Fixed(int* result, const char* name, const int* length)
{
    char text[NAME_SIZE];
    _Field_Text(name, length, text);
    int identifier = Profile_Registry_Add(text);
    if (result) *result = identifier;
}

void Profile_Registry_Find_Fixed(int* result, const char* name, const int* length, float* values,
                                 const int* n, int* family)
{
    char text[NAME_SIZE];
    _Field_Text(name, length, text);
    int identifier = Profile_Registry_Find(text, values, n ? *n : 0, family);
    if (result) *result = identifier;
}

void Profile_Registry_Get_Fixed(int* result, const int* identifier, char* name, const int* length,
                                float* values, const int* n, int* family)
{
    char text[NAME_SIZE] = "";
    int found = identifier ? Profile_Registry_Get(*identifier, text, NAME_SIZE, values,
                                                  n ? *n : 0, family)
                           : 0;
    // The field is filled with blanks and gets no terminator: a 7-character name in a field of 10
    // is followed by 3 blanks, and a longer name is cut. When nothing is found, the field keeps
    // its content.
    if (found && name && length && *length > 0) {
        int size = (int)strlen(text);
        for (int i = 0; i < *length; ++i) name[i] = i < size ? text[i] : ' ';
    }
    if (result) *result = found;
}
