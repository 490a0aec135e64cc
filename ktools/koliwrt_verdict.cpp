// koliwrt_verdict.cpp - cells, verdicts, standard lines and list items of the
// verification output.
// A value counts as zero within 0.0001; a negative utilisation marks a check
// that could not be computed; a utilisation below 1.001 counts as 1 and met
// (Judged_Utilisation), and is printed as 1.
#include "ktools/koliwrt_verdict.h"

#include "ktools/koliwrt.h"
#include "ktools/koliwrt_marks.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

// Forms utilisations, judges them by one rule and turns them into cells, signs, marks and lines
// for the paragraph writer. A ratio goes through Judged_Utilisation when it is formed and again
// when a cell is built; the second pass changes nothing, because the rule maps its own results to
// themselves. Cells are composed as strings with inline marks before anything is written, so the
// same text can serve a paragraph or a table row. Kept texts, verdicts and the pending condition
// live in static storage, so calls from several threads would overwrite each other.
static const int DEFAULT_PER_LINE = 3;
static const double ZERO = 0.0001;
static const double UTILISATION_MET = 1.001;
static const double NO_GOVERNING = -1.1;
// Must hold the longest verdict with both colour marks: snprintf cuts at the end, so the closing
// colour mark would be lost first.
static const int VERDICT_SIZE = 96;

// One flag for the whole program, not one per stream: the first stream that asks for the line
// takes it.
static int s_ec3_1_8_pending;

// ---------------------------------------------------------------------------
// The rule of a utilisation
// ---------------------------------------------------------------------------

double Judged_Utilisation(double u)
{
    return u > 1.0 && u < UTILISATION_MET ? 1.0 : u;
}

double Unrounded_Utilisation(double judged, double unrounded)
{
    // The exact comparison works because both sides come from the same rule. Judged 1 with
    // unrounded 1.0004 returns 1.0004; judged 0.8 with unrounded 1.0004 returns 0.8.
    return Judged_Utilisation(unrounded) == judged ? unrounded : judged;
}

int Judged_Utilisation_Fails(double u)
{
    // Written as a negated <= so that NaN fails; u > 1.0 would let it pass. A negative mark such
    // as -1 does not count as failing here, so callers must test for it separately.
    return !(Judged_Utilisation(u) <= 1.0);
}

int Resistance_Holds(double resistance)
{
    return std::isfinite(resistance) && resistance > 0.0;
}

double Resistance_Ratio(double action, double resistance)
{
    // The mark -1 lies above NO_GOVERNING, so a governing value of -1 still takes the normal cell
    // path and is not mistaken for "no governing value".
    if (!Resistance_Holds(resistance)) return -1.0;
    // The action is expected as a magnitude: -5 against 100 gives -0.05, which a utilisation cell
    // shows as "Fehler".
    return action / resistance;
}

double Resistance_Utilisation(double action, double resistance)
{
    return Judged_Utilisation(Resistance_Ratio(action, resistance));
}

const char* Judged_Compare_Sign(double action, double resistance)
{
    // The resistance is tested first to keep the division valid. 100.05 against 100 gives 1.0005,
    // judged 1, hence the approximate sign; 100.2 gives 1.002 and falls through to the plain
    // comparison.
    if (resistance > 0 && action > resistance && Judged_Utilisation(action / resistance) == 1.0) return OLI_SIGN_APPROX_TEXT;
    return Compare_Sign((float)action, (float)resistance);
}

// ---------------------------------------------------------------------------
// Cells
// ---------------------------------------------------------------------------

// A number, underlined when marked, appended to a cell text.
static void _Append_Marked(std::string* cell, const char* format, double value, bool underline)
{
    // "%lf" writes every digit before the point: the largest double takes
    // 309 of them, so the buffer holds any value the cell formats.
    char number[400];
    snprintf(number, sizeof number, format, value);
    // The marks enclose the padded number, so the padding blanks of the width are underlined too;
    // the separator blank added by the caller stays outside.
    if (underline) *cell += "╬u";
    *cell += number;
    if (underline) *cell += "╬r";
}

static std::string _Utilisation(double governing, double value, const char* format,
                                const char* zero_text, bool red)
{
    std::string cell;
    // Without a governing value the number is written raw: no judging, underline, zero text or
    // error word, so -1 appears as -1.000.
    if (governing < NO_GOVERNING) {
        cell = " ";
        _Append_Marked(&cell, format, value, false);
    } else if (value > ZERO) {
        value = Judged_Utilisation(value);
        const bool failed = red && Judged_Utilisation_Fails(value);
        cell = " ";
        if (failed) cell += Oli_Red_Begin();
        // The governing value is judged as well, since the value already is. With value 1.0004 and
        // governing 1.0008 both become 1 and the cell is underlined; against the raw 1.0008 the
        // difference of 0.0008 would miss the tolerance.
        _Append_Marked(&cell, format, value, fabs(value - Judged_Utilisation(governing)) < ZERO);
        if (failed) cell += Oli_Colour_End();
    } else if (value > -ZERO) {
        // The zero text replaces the whole cell, separator included, so it must be as wide as the
        // blank plus the number field, here 8 characters.
        cell = zero_text;
    } else {
        // NaN also ends here, as it fails both comparisons above. The word is red even for cells
        // called with red off.
        cell = std::string(Oli_Red_Begin()) + "  Fehler" + Oli_Colour_End();
    }
    return cell;
}

static std::string _Extremes(double minimum, double maximum, double value, const char* format,
                             double tolerance)
{
    std::string cell = " ";
    // When minimum and maximum coincide, a value equal to them is underlined like any extreme.
    // Zero and negative values are printed as numbers, unlike in _Utilisation.
    _Append_Marked(&cell, format, value,
                   fabs(value - minimum) < tolerance || fabs(value - maximum) < tolerance);
    return cell;
}

// A cell text kept for its caller until the next call of the same cell kind.
static const char* _Kept(std::string* buffer, std::string text)
{
    *buffer = std::move(text);
    return buffer->c_str();
}

const char* Oli_Cell_Utilisation_Text(double governing, double value)
{
    static std::string s_text;
    return _Kept(&s_text, _Utilisation(governing, value, "%7.3lf", "   ---  ", true));
}

const char* Oli_Cell_8_2_Mark_Extremes_Text(double minimum, double maximum, double value)
{
    static std::string s_text;
    return _Kept(&s_text, _Extremes(minimum, maximum, value, "%8.2lf", 0.001));
}

const char* Oli_Cell_8_3_Mark_Extremes_Text(double minimum, double maximum, double value)
{
    static std::string s_text;
    return _Kept(&s_text, _Extremes(minimum, maximum, value, "%8.3lf", 0.0001));
}

void Oli_Cell_Utilisation(FILE* stream, double governing, double value)
{
    // Writing the cell refills the buffer behind Oli_Cell_Utilisation_Text, so a pointer obtained
    // from that function earlier must be used first. A null stream leaves the buffer untouched.
    if (stream) Para_Printf(stream, "%s", Oli_Cell_Utilisation_Text(governing, value));
}

void Oli_Cell_7_2_Mark_Max(FILE* stream, double governing, double value)
{
    if (stream)
        Para_Printf(stream, "%s", _Utilisation(governing, value, "%7.2lf", "    --- ", false).c_str());
}

void Oli_Cell_8_2_Mark_Extremes(FILE* stream, double minimum, double maximum, double value)
{
    if (stream) Para_Printf(stream, "%s", Oli_Cell_8_2_Mark_Extremes_Text(minimum, maximum, value));
}

void Oli_Cell_8_3_Mark_Extremes(FILE* stream, double minimum, double maximum, double value)
{
    if (stream) Para_Printf(stream, "%s", Oli_Cell_8_3_Mark_Extremes_Text(minimum, maximum, value));
}

static void _Cell(FILE* stream, const char* format, double value)
{
    // The format goes straight to the writer, so it must contain exactly one conversion for a
    // double.
    if (stream) Para_Printf(stream, format, value);
}

void Oli_Cell_8_1(FILE* stream, double value) { _Cell(stream, " %8.1lf", value); }
void Oli_Cell_7_1(FILE* stream, double value) { _Cell(stream, " %7.1lf", value); }
void Oli_Cell_6_1(FILE* stream, double value) { _Cell(stream, " %6.1lf", value); }
void Oli_Cell_4_1(FILE* stream, double value) { _Cell(stream, " %4.1lf", value); }
void Oli_Cell_9_2(FILE* stream, double value) { _Cell(stream, " %9.2lf", value); }

// ---------------------------------------------------------------------------
// Verdicts and lines
// ---------------------------------------------------------------------------

const char* Oli_Verdict_Ok(void)
{
    static char s_text[VERDICT_SIZE];
    snprintf(s_text, sizeof s_text, "%sNachweis erbracht%s", Oli_Blue_Begin(), Oli_Colour_End());
    return s_text;
}

const char* Oli_Verdict_Failed(void)
{
    static char s_text[VERDICT_SIZE];
    snprintf(s_text, sizeof s_text, "%sTragfähigkeit nicht gewährleistet" OLI_NO_BREAK_SPACE "!!%s", Oli_Red_Begin(),
             Oli_Colour_End());
    return s_text;
}

const char* Oli_Verdict_Not_Checked(void)
{
    static char s_text[VERDICT_SIZE];
    snprintf(s_text, sizeof s_text, "%sNachweis nicht geführt" OLI_NO_BREAK_SPACE "!!%s", Oli_Red_Begin(), Oli_Colour_End());
    return s_text;
}

const char* Oli_Mark_Utilisation(double u)
{
    // The 1.001 allowance is not applied here: an unjudged 1.0005 would get the not-ok mark, so
    // pass the judged value.
    return u >= 0.0 && u <= 1.0 ? Oli_Mark_Ok() : Oli_Mark_Not_Ok();
}

void Oli_Line_Not_Verified(FILE* stream, const char* reference)
{
    if (!stream) return;
    Para_Printf(stream, "%s╬HDer Nachweis konnte nicht erbracht werden", Print_Line_Prefix);
    if (reference && reference[0]) Para_Printf(stream, ", s. %s", reference);
    Para_Printf(stream, " %s\n", Oli_Mark_Error());
}

// A bold red error line: the words, the text after a blank, the error mark.
static void _Error_Line(FILE* stream, const char* words, const char* text)
{
    if (!stream) return;
    Para_Printf(stream, "%s╬H%s%s", Print_Line_Prefix, Oli_Red_Begin(), words);
    if (text && text[0]) Para_Printf(stream, " %s", text);
    Para_Printf(stream, "%s %s\n", Oli_Colour_End(), Oli_Mark_Error());
}

void Oli_Line_Datacheck_Error(FILE* stream, const char* text)
{
    _Error_Line(stream, "Fehler beim Datencheck", text);
}

void Oli_Line_Calculation_Error(FILE* stream, const char* text)
{
    _Error_Line(stream, "Fehler bei der Berechnung", text);
}

void Oli_Line_Outside_Scope(FILE* stream, const char* what)
{
    // The arguments swap their usual roles: the check's name takes the place of the words and the
    // fixed reason that of the text. The words are printed without a null test, so what must not
    // be null.
    _Error_Line(stream, what, "nicht nachgewiesen (außerhalb des Anwendungsbereichs des Rechenwegs)");
}

void Oli_Line_Red_Text(FILE* stream, const char* text)
{
    if (!stream) return;
    Para_Printf(stream, "%s%s%s%s", Print_Line_Prefix, Oli_Red_Begin(), text ? text : "",
                Oli_Colour_End());
    Para_Printf(stream, " %s\n", Oli_Mark_Error());
}

void Oli_Line_Ok(FILE* stream, const char* text)
{
    if (stream) Para_Printf(stream, "%s%s  %s\n", Print_Line_Prefix, text ? text : "", Oli_Mark_Ok());
}

void Set_EC3_1_8_Condition(int pending)
{
    // The latest call wins, so passing 0 withdraws a condition that was not yet written.
    s_ec3_1_8_pending = pending;
}

int Oli_Line_EC3_1_8_Condition(FILE* stream)
{
    // A null stream returns before the flag is cleared, so the condition stays pending for the
    // next real stream. Setting it several times still gives one line.
    if (!stream || !s_ec3_1_8_pending) return 0;
    s_ec3_1_8_pending = 0;
    Para_Printf(stream, "%s%sBedingung nach EC 3-1-8 sollte eingehalten werden !!%s\n",
                    Print_Line_Prefix, Oli_Red_Begin(), Oli_Colour_End());
    return 1;
}

void Oli_Line_Not_Computed(FILE* stream, const char* text)
{
    if (!stream) return;
    Para_Printf(stream, "%s", Print_Line_Prefix);
    if (text && text[0]) Para_Printf(stream, "%s: ", text);
    Para_Printf(stream, "Berechnung nicht durchgeführt %s\n", Oli_Mark_Note());
}

void Oli_Line_Note(FILE* stream, const char* text)
{
    if (stream)
        Para_Printf(stream, "%s%s%s !%s\n", Print_Line_Prefix, Oli_Purple_Begin(), text ? text : "",
                    Oli_Colour_End());
}

void Oli_Constant_Pair(int, double* a, double* b)
{
    if (a) *a = 18.0;
    if (b) *b = 24.0;
}

void Oli_List_Item(FILE* stream, int index, int per_line, const char* text)
{
    // An empty item writes no separator either, but the index belongs to the caller: if item 0 is
    // empty, item 1 still starts with ";  ". Count only the items that have text.
    if (!stream || !text || !text[0]) return;
    if (per_line <= 0) per_line = DEFAULT_PER_LINE;
    // With 3 per line, items 0 to 2 share the first line and items 3 and 6 start new ones. No line
    // end follows the last item; the caller has to write it.
    if (index > 0) Para_Printf(stream, index % per_line == 0 ? "\n" : ";  ");
    Para_Printf(stream, "%s", text);
}
