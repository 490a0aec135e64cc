// koliwrt_combi.cpp - the load-combination table.
// Owns the factor texts of the last table written: one block of equal-length
// fields (stride bytes each, 10 to 75), kept until the next table. A factor
// text is built twice: once to measure the column, once to store it.
#include "ktools/koliwrt_combi.h"

#include "ktools/koliwrt_table.h"
#include "ktools/ktools_text.h"
#include "lib/counted_alloc.h"
#include "platform/qeltgrft.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

// Turns weighted sums of load cases into short formulas and prints them as a table. A caller fills
// an Oli_Combination_Table after Oli_Init_Combination_Table, hands it to
// Oli_Write_Combination_Table and releases it with Oli_Free_Combination_Table. Writing first
// renders every combination into one static block, then lays out columns that point into that
// block and into local name fields. Oli_Combination_Text reads the same block afterwards, so its
// results depend on the last build and not on a table passed in.
enum {
    WORK_TEXT_CHARS = 211,
    MIN_FIELD = 10,
    MAX_FIELD = 75,
    NAME_FIELD = 30,
    TABLE_COLUMNS = 7,
};

static const char SUPERSCRIPT_DOT[] = "╬/.╬r";
// Factors as the environment's formatter lays them out for texts: up to five
// decimals, at least two, unpadded.
static const unsigned FACTOR_NUMBER_FLAGS = 0x372;

// These three change together in _Build_Factor_Texts. Entry k begins at byte k * stride: with
// stride 10, entry 3 begins at byte 30.
static char* s_factor_texts = nullptr;
static int   s_factor_stride = 0;
static int   s_factor_count = 0;

// Overwrites the pointers without reading them, so the struct may be uninitialised, but a table
// already filled must go through Oli_Free_Combination_Table first. Negative counts become 0.
void Oli_Init_Combination_Table(int cases, int combinations, Oli_Combination_Table* table)
{
    if (table == nullptr) return;
    cases = std::max(cases, 0);
    combinations = std::max(combinations, 0);
    table->extra_head = 0;
    table->no_names = 1;
    table->no_situations = 0;
    table->cases = cases;
    table->combinations = combinations;
    table->situation_text = nullptr;
    table->case_text = nullptr;
    table->case_numbers = (int*)Counted_Realloc(nullptr, cases * (int)sizeof(int), 0);
    for (int i = 0; i < cases; i++) table->case_numbers[i] = i + 1;
    table->entries = (Oli_Combination*)Counted_Realloc(nullptr, combinations * (int)sizeof(Oli_Combination), 0);
    for (int k = 0; k < combinations; k++) {
        Oli_Combination& e = table->entries[k];
        e.name = nullptr;
        e.situation = 0;
        e.factors_a = (double*)Counted_Realloc(nullptr, cases * (int)sizeof(double), 0);
        e.factors_b = (double*)Counted_Realloc(nullptr, cases * (int)sizeof(double), 0);
        // With both factors 1.0 nothing is printed before a case, so a fresh table of three cases
        // reads Lf1+Lf2+Lf3.
        for (int i = 0; i < cases; i++) e.factors_a[i] = e.factors_b[i] = 1.0;
    }
}

void Oli_Free_Combination_Table(Oli_Combination_Table* table)
{
    if (table == nullptr) return;
    for (int k = 0; table->entries != nullptr && k < table->combinations; k++) {
        Oli_Combination& e = table->entries[k];
        // The name is released here with the counted allocator, so a caller must store a block
        // from that allocator, not a literal or a borrowed pointer. The members go before the
        // entries array that holds their pointers.
        Counted_Free((void**)&e.name);
        Counted_Free((void**)&e.factors_a);
        Counted_Free((void**)&e.factors_b);
    }
    Counted_Free((void**)&table->entries);
    Counted_Free((void**)&table->case_numbers);
    table->cases = 0;
    table->combinations = 0;
    table->situation_text = nullptr;
    table->case_text = nullptr;
}

// ---------------------------------------------------------------------------
// Factor texts
// ---------------------------------------------------------------------------

static void _Append_Factor(std::string* text, double factor)
{
    // A factor of exactly 1 leaves out its dot too, so the text never begins a product with an
    // empty factor.
    if (factor == 1.0) return;
    *text += formatNumber(factor, FACTOR_NUMBER_FLAGS, 20, 5, 2);
    *text += SUPERSCRIPT_DOT;
}

static std::string _Case_Name(const Oli_Combination_Table* table, int i)
{
    if (table->case_text != nullptr) {
        // The function receives the index from 0, not the case number; case_numbers is used only
        // for the default name.
        const char* text = table->case_text(i);
        return text != nullptr ? text : "???";
    }
    return "Lf" + std::to_string(table->case_numbers[i]);
}

// Each case that takes part (both factors non-zero, a number other than -1)
// starts a group of the following cases with equal factors; the factors
// stand once before the group, in parentheses when it holds more than one
// case and a factor is printed.
static std::string _Factor_Text(const Oli_Combination_Table* table, const Oli_Combination& e)
{
    int n = table->cases;
    // Holds for each case the index of the case that opened its group, or -1 while it belongs to
    // none.
    std::vector<int> group((size_t)n, -1);
    std::string text;
    for (int o = 0; o < n; o++) {
        double a = e.factors_a[o], b = e.factors_b[o];
        if (group[o] >= 0 || a == 0.0 || b == 0.0 || table->case_numbers[o] == -1) continue;
        group[o] = o;
        int members = 1;
        for (int j = o + 1; j < n; j++) {
            if (group[j] >= 0 || table->case_numbers[j] == -1) continue;
            // Both factors must match exactly and in the same order: 1.5 and 0.7 do not join 0.7
            // and 1.5. Zero factors need no test here, since a and b are already known to be
            // non-zero. With A = 1.35, 1.5, 1.35, 0 and B = 1 throughout, the result is
            // 1.35·(Lf1+Lf3)+1.50·Lf2: Lf3 moves ahead of Lf2 and Lf4 drops out.
            if (e.factors_a[j] == a && e.factors_b[j] == b) {
                group[j] = o;
                members++;
            }
        }
        _Append_Factor(&text, a);
        _Append_Factor(&text, b);
        bool parentheses = members > 1 && !(a == 1.0 && b == 1.0);
        if (parentheses) text += "(";
        std::string names;
        for (int j = o; j < n; j++)
            if (group[j] == o) names += _Case_Name(table, j) + "+";
        // The opening case is a member of its own group, so names holds at least one name and its
        // trailing plus.
        names.pop_back();
        text += names;
        if (parentheses) text += ")";
        text += "+";
    }
    // Stays empty when no case takes part.
    if (!text.empty()) text.pop_back();
    if (text.size() > WORK_TEXT_CHARS) text.resize(WORK_TEXT_CHARS);
    return text;
}

const char* Oli_Combination_Text(int index)
{
    // The returned pointer leads into the static block and is good only until the next build,
    // which may move or free it.
    if (index < 0 || index >= s_factor_count || s_factor_texts == nullptr) return "???";
    return s_factor_texts + (size_t)index * s_factor_stride;
}

// ---------------------------------------------------------------------------
// The table
// ---------------------------------------------------------------------------

// Texts in fields of NAME_FIELD bytes, cut to 29 characters; the result is
// the column width (widest text + 1).
static int _Fill_Name_Field(std::vector<char>* field, int row, const char* text)
{
    Copy_Bounded(&(*field)[(size_t)row * NAME_FIELD], text != nullptr ? text : "???", NAME_FIELD);
    return MT_String_Length(&(*field)[(size_t)row * NAME_FIELD]) + 1;
}

// Stores the data pointer without copying, so the texts must outlive the OliTabelle call. The cell
// formatter steps from row to row by the larger of width and field, so width must not exceed
// field: a 29-character name gives width 30, just equal to NAME_FIELD.
static void _Text_Column(Oli_Table_Column* c, const char* title, int width, int field, const void* data)
{
    Copy_Bounded(c->title, title, sizeof c->title);
    Copy_Bounded(c->type, "TXT", sizeof c->type);
    c->width = width;
    c->decimals = field;
    c->data = data;
}

static void _Build_Factor_Texts(const Oli_Combination_Table* table, int* column_width)
{
    int n = table->combinations;
    int length = 0, width = 0;
    for (int k = 0; k < n; k++) {
        std::string text = _Factor_Text(table, table->entries[k]);
        length = std::max(length, (int)text.size() + 1);
        width = std::max(width, MT_String_Length(text.c_str()) + 1);
    }
    // The stride counts bytes with the terminator, while the column width comes from
    // MT_String_Length, so the two can differ. A longest text of 5 bytes gives stride 10; one of
    // 120 bytes gives 75, and its stored text is cut.
    s_factor_stride = std::min(std::max(length, (int)MIN_FIELD), (int)MAX_FIELD);
    *column_width = std::min(std::max(width, (int)MIN_FIELD), (int)MAX_FIELD);
    if (n == 0) Counted_Free((void**)&s_factor_texts);
    else s_factor_texts = (char*)Counted_Realloc(s_factor_texts, s_factor_stride * n, 1);
    s_factor_count = n;
    for (int k = 0; k < n; k++) {
        std::string text = _Factor_Text(table, table->entries[k]);
        Copy_Bounded(s_factor_texts + (size_t)k * s_factor_stride, text.c_str(), s_factor_stride);
    }
}

static void _Write_Table(FILE* stream, const Oli_Combination_Table* table, int factor_width)
{
    int n = table->combinations;
    // The columns point into these two buffers, so they must live until OliTabelle has returned.
    std::vector<char> names((size_t)n * NAME_FIELD), situations((size_t)n * NAME_FIELD);
    int name_width = 0, situation_width = 0;
    for (int k = 0; k < n; k++) {
        const Oli_Combination& e = table->entries[k];
        name_width = std::max(name_width, _Fill_Name_Field(&names, k, e.name));
        const char* situation = table->situation_text != nullptr ? table->situation_text(e.situation) : nullptr;
        situation_width = std::max(situation_width, _Fill_Name_Field(&situations, k, situation));
    }
    if (n > 10) OLI_setFlags(stream, 0x280);
    Oli_Table_Column* columns = nullptr;
    Oli_Alloc_Table_Columns(TABLE_COLUMNS, &columns);
    int count = 0;
    // Columns are filled without gaps and count ends between 2 and 4; only that many of the
    // allocated ones are passed on.
    Oli_Table_Column* c = &columns[count++];
    Copy_Bounded(c->title, "LK", sizeof c->title);
    c->width = 3;
    if (!table->no_names) _Text_Column(&columns[count++], "Bezeichnung", name_width, NAME_FIELD, names.data());
    if (!table->no_situations)
        _Text_Column(&columns[count++], "Bemessungssit.", situation_width, NAME_FIELD, situations.data());
    _Text_Column(&columns[count++], "Faktorisierung", factor_width, s_factor_stride, s_factor_texts);
    OliTabelle(stream, count, n, columns, nullptr, nullptr, 0, table->extra_head ? 9 : 1, nullptr,
               nullptr, 0, nullptr);
    // Releases the column array alone; the factor texts stay for Oli_Combination_Text.
    Counted_Free((void**)&columns);
}

void Oli_Write_Combination_Table(FILE* stream, Oli_Combination_Table* table)
{
    // Without cases there are no case numbers, and every factor text is empty.
    if (table != nullptr && table->entries != nullptr && (table->case_numbers != nullptr || table->cases == 0)) {
        int factor_width = MIN_FIELD;
        // Runs without a stream as well, so the texts can be had without printing. Zero
        // combinations drop the earlier texts, whereas a table refused by the condition above
        // leaves them in place.
        _Build_Factor_Texts(table, &factor_width);
        if (stream != nullptr && table->combinations > 0) _Write_Table(stream, table, factor_width);
    }
    OLI_setFlags(stream, 0x380);
}
