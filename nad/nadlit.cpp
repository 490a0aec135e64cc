// nadlit.cpp - the literature list ("Vorschriften") at the end of the print
// list. A line may depend on the annex in force (the German national annexes
// are listed only while "Deutschland" is in force) and on the edition switches
// of the designations.
#include "nad/nadlit.h"

#include "nad/nadnorm.h"
#include "nad/nadset.h"

#include <cstdio>
#include <cstring>

// Builds the reference lines for one numbered group of standards by filtering a constant table
// against the program's current settings. Get_Norm_Literature looks up once whether the German
// annex is in force, then walks the whole table and asks _Applies about each row of the wanted
// group; _Applies reads the edition and ENV switches afresh each time. Accepted texts are copied
// in table order into one static buffer, and the caller's record is pointed at its rows. Since the
// buffer is shared by all calls, a later call overwrites the texts of an earlier one.
static const int LITERATURE_SIZE  = 110;
// The number of rows in s_literature. The filling loop stops at NORM_LITERATURE_LINES and does not
// look at this constant, so this one must be at least as large. The fullest group at present is
// 19, with six lines under the German annex: three that stand always and three that depend on it.
static const int LITERATURE_TEXTS = 10;
// The highest group number used in LITERATURE. It has to be raised together with the table: a new
// group 34 would otherwise be answered with a single empty line and its rows would never be
// reached.
static const int GROUP_MAX        = 33;

// One row per output line, each cut to 109 bytes and a terminating zero. The limit counts bytes,
// so an umlaut takes two of them where the source text is UTF-8. Being static, the rows outlive
// the call, but every call with a record and a non-negative group empties them first.
static char s_literature[LITERATURE_TEXTS][LITERATURE_SIZE];

// A row carries exactly one condition, so a demand for two things at once needs an enumerator of
// its own, as the last two show. OLD_EDITION and NEW_EDITION exclude each other, and so do EN_FIRE
// and ENV_FIRE: of two alternative rows marked with such a pair, just one is listed.
enum Condition {
    ALWAYS,
    GERMAN_ANNEX,      // only while "Deutschland" is in force
    OLD_EDITION,       // only with the old-edition switch set
    NEW_EDITION,       // only with it cleared
    EN_FIRE,           // only with the ENV switch cleared
    ENV_FIRE,          // only with it set
    EN_FIRE_GERMAN,    // ENV switch cleared and "Deutschland" in force
    ENV_FIRE_GERMAN,   // ENV switch set and "Deutschland" in force
};

// One printed line, not one standard: a title that runs over several lines takes several entries
// with the same group, and each is tested on its own. The parts of one title therefore need
// conditions that hold together, or a continuation would stand without its beginning.
struct Literature_Line {
    int         group;
    Condition   condition;
    const char* text;
};

// The order of the rows is the order of the output, so a continuation, indented by two blanks,
// must stay below its title. Groups 6 and 7 have no rows, while each group that occurs has at
// least one ALWAYS row. The line for DIN 18800-1 stands in both group 16 and group 25, so a change
// of its edition has to be made twice.
static const Literature_Line LITERATURE[] = {
    {0, ALWAYS, "DIN 1045 Beton und Stahlbeton: Bemessung und Ausführung, Ausgabe Juli 1988"},
    {0, ALWAYS, "Erläuterungen zu DIN 1045 Beton und Stahlbeton, Ausgabe 07.88,"},
    {0, ALWAYS, "  Heft 400, Deutscher Ausschuss für Stahlbeton, Beuth Verlag GmbH, 1989"},
    {1, ALWAYS, "DIN 1045-1 Tragwerke aus Beton, Stahlbeton und Spannbeton, Teil 1: Bemessung und Konstruktion,"},
    {1, OLD_EDITION, "  Ausgabe Juli 2001.  Berichtigung 2 zur DIN 1045-1 (7.01), Juni 2005"},
    {1, OLD_EDITION, "Erläuterungen zu DIN 1045-1, Heft 525, Deutscher Ausschuss für Stahlbeton, Beuth Verlag GmbH, 2003"},
    {1, OLD_EDITION, "Berichtigung 1 zum DAfStb-Heft 525, Mai 2005"},
    {1, NEW_EDITION, "  Ausgabe August 2008"},
    {1, NEW_EDITION, "Erläuterungen zu DIN 1045-1, Heft 525, Deutscher Ausschuss für Stahlbeton, Beuth Verlag GmbH, 2010"},
    {2, ALWAYS, "DIN-Fachbericht 102: Betonbrücken, März 2009"},
    {3, ALWAYS, "ÖNORM B 4700 Stahlbetontragwerke: EUROCODE-nahe Berechnung, Bemessung und konstruktive Durchbildung."},
    {3, ALWAYS, "  Österreichisches Normungsinstitut, Ausgabe: 2001-06-01"},
    {4, ALWAYS, "EN 1992-1-1, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und Spannbetonbauteilen -"},
    {4, ALWAYS, "  Teil 1-1: Allgemeine Bemessungsregeln und Regeln für den Hochbau;"},
    {4, ALWAYS, "  Deutsche Fassung EN 1992-1-1:2004 + AC:2010, Ausgabe Januar 2011"},
    {4, GERMAN_ANNEX, "EN 1992-1-1/NA, Nationaler Anhang zur EN 1992-1-1, Ausgabe April 2013"},
    {5, ALWAYS, "DIN-Fachbericht 101: Einwirkungen auf Brücken, März 2009"},
    {8, ALWAYS, "DIN 1055-100 Einwirkungen auf Tragwerke - Teil 100:"},
    {8, ALWAYS, "  Grundlagen der Tragwerksplanung, Sicherheitskonzept und Bemessungsregeln, Ausgabe März 2001"},
    {9, ALWAYS, "DIN 1053-100 Mauerwerk - Berechnung auf Grundlage des semiprobabilistischen Sicherheitskonzepts,"},
    {9, ALWAYS, "  Ausgabe September 2007"},
    {10, EN_FIRE, "EN 1992-1-2, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und Spannbetontragwerken -"},
    {10, ENV_FIRE, "ENV 1992-1-2, Eurocode 2 (Vornorm): Planung von Stahlbeton- und Spannbetontragwerken -"},
    {10, ALWAYS, "  Teil 1-2: Allgemeine Regeln - Tragwerksbemessung für den Brandfall;"},
    {10, EN_FIRE, "  Deutsche Fassung EN 1992-1-2:2004 + AC:2008, Ausgabe Dezember 2010"},
    {10, ENV_FIRE, "  Deutsche Fassung ENV 1992-1-2:1995, Ausgabe Mai 1997"},
    {10, EN_FIRE_GERMAN, "EN 1992-1-2/NA, Nationaler Anhang zur EN 1992-1-2, Ausgabe Dezember 2010"},
    {10, ENV_FIRE_GERMAN, "ENV 1992-1-2/NA, Nationaler Anhang zur DIN V ENV 1992-1-2, DIN-Fachbericht 92, 2000"},
    {11, ALWAYS, "EN 1990, Eurocode 0: Grundlagen der Tragwerksplanung;"},
    {11, ALWAYS, "  Deutsche Fassung EN 1990:2002 + A1:2005 + A1:2005/AC:2010, Ausgabe Dezember 2010"},
    {11, GERMAN_ANNEX, "EN 1990/NA, Nationaler Anhang zur EN 1990, Ausgabe Dezember 2010"},
    {12, ALWAYS, "EN 1993-1-1, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -"},
    {12, ALWAYS, "  Teil 1-1: Allgemeine Bemessungsregeln und Regeln für den Hochbau;"},
    {12, ALWAYS, "  Deutsche Fassung EN 1993-1-1:2005 + AC:2009, Ausgabe Dezember 2010"},
    {12, ALWAYS, "  EN 1993-1-1/A1, Ergänzungen zur EN 1993-1-1, Ausgabe Juli 2014"},
    {12, GERMAN_ANNEX, "EN 1993-1-1/NA, Nationaler Anhang zur EN 1993-1-1, Ausgabe Dezember 2018"},
    {13, ALWAYS, "EN 1993-1-8, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -"},
    {13, ALWAYS, "  Teil 1-8: Bemessung von Anschlüssen;"},
    {13, ALWAYS, "  Deutsche Fassung EN 1993-1-8:2005 + AC:2009, Ausgabe Dezember 2010"},
    {13, GERMAN_ANNEX, "EN 1993-1-8/NA, Nationaler Anhang zur EN 1993-1-8, Ausgabe Dezember 2010"},
    {14, ALWAYS, "DIN 4085, Baugrund - Berechnung des Erddrucks, August 2017"},
    {15, ALWAYS, "DIN 1054, Baugrund - Sicherheitsnachweise im Erd- und Grundbau, April 2021"},
    {16, ALWAYS, "DIN 18800-1: Stahlbauten - Teil 1: Bemessung und Konstruktion, Ausgabe November 2008"},
    {16, ALWAYS, "DIN 18800-2: Stahlbauten - Teil 2: Stabilitätsfälle - Knicken von Stäben und Stabwerken,"},
    {16, ALWAYS, "  Ausgabe November 2008"},
    {16, ALWAYS, "DIN 18800-3: Stahlbauten - Teil 3: Stabilitätsfälle - Plattenbeulen, Ausgabe November 2008"},
    {17, ALWAYS, "DIN 1052 Teil 1: Holzbauwerke - Berechnung und Ausführung, Ausgabe April 1988"},
    {17, ALWAYS, "DIN 1052-1/A 1 Holzbauwerke - Teil 1: Berechnung und Ausführung - Änderung 1, Ausgabe Oktober 1996"},
    {18, ALWAYS, "DIN 1052: Entwurf, Berechnung und Bemessung von Holzbauwerken - Allgemeine Bemessungsregeln"},
    {18, ALWAYS, "  und Bemessungsregeln für den Hochbau, Ausgabe Dezember 2008"},
    {19, ALWAYS, "EN 1995-1-1, Eurocode 5: Bemessung und Konstruktion von Holzbauten -"},
    {19, ALWAYS, "  Teil 1-1: Allgemeines - Allgemeine Regeln und Regeln für den Hochbau;"},
    {19, ALWAYS, "  Deutsche Fassung EN 1995-1-1:2004 + AC:2006 + A1:2008, Ausgabe Dezember 2010"},
    {19, GERMAN_ANNEX, "EN 1995-1-1/NA, Nationaler Anhang zur EN 1995-1-1, Ausgabe Dezember 2010"},
    {19, GERMAN_ANNEX, "DIN 1052-10: Herstellung und Ausführung von Holzbauwerken -"},
    {19, GERMAN_ANNEX, "  Teil 10: Ergänzende Bestimmungen, Ausgabe Mai 2012"},
    {20, ALWAYS, "EN 1995-1-2, Eurocode 5: Bemessung und Konstruktion von Holzbauten -"},
    {20, ALWAYS, "  Teil 1-2: Allgemeine Regeln - Tragwerksbemessung für den Brandfall;"},
    {20, ALWAYS, "  Deutsche Fassung EN 1995-1-2:2004 + AC:2009, Ausgabe Dezember 2010"},
    {20, GERMAN_ANNEX, "EN 1995-1-2/NA, Nationaler Anhang zur EN 1995-1-2, Ausgabe Dezember 2010"},
    {21, ALWAYS, "EN 1992-2, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und Spannbetontragwerken -"},
    {21, ALWAYS, "  Teil 2: Betonbrücken - Bemessungs- und Konstruktionsregeln;"},
    {21, ALWAYS, "  Deutsche Fassung EN 1992-2:2005 + AC:2008, Ausgabe Dezember 2010"},
    {21, GERMAN_ANNEX, "EN 1992-2/NA, Nationaler Anhang zur EN 1992-2, Ausgabe April 2013"},
    {22, ALWAYS, "EN 1996-1-1, Eurocode 6: Bemessung und Konstruktion von Mauerwerksbauten -"},
    {22, ALWAYS, "  Teil 1-1: Allgemeine Regeln für bewehrtes und unbewehrtes Mauerwerk;"},
    {22, ALWAYS, "  Deutsche Fassung EN 1996-1-1:2005 + A1:2012, Ausgabe Februar 2013"},
    {22, GERMAN_ANNEX, "EN 1996-1-1/NA, Nationaler Anhang zur EN 1996-1-1, Ausgabe Dezember 2019"},
    {23, ALWAYS, "EN 1991, Eurocode 1: Einwirkungen auf Tragwerke;"},
    {23, ALWAYS, "  Deutsche Fassung EN 1991:2010, Ausgabe Dezember 2010"},
    {23, GERMAN_ANNEX, "EN 1991/NA, Nationaler Anhang zur EN 1991, Ausgabe Dezember 2010"},
    {24, ALWAYS, "EN 1993-1-5, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 1-5: Plattenförmige Bauteile;"},
    {24, ALWAYS, "  Deutsche Fassung EN 1993-1-5:2006 + AC:2009 + A1:2017 + A2:2019, Ausgabe Oktober 2019"},
    {24, GERMAN_ANNEX, "EN 1993-1-5/NA, Nationaler Anhang zur EN 1993-1-5, Ausgabe Dezember 2010"},
    {25, ALWAYS, "DIN 18800-1: Stahlbauten - Teil 1: Bemessung und Konstruktion, Ausgabe November 2008"},
    {26, ALWAYS, "EN 1993-1-9, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 1-9: Ermüdung;"},
    {26, ALWAYS, "  Deutsche Fassung EN 1993-1-9:2006 + AC:2009, Ausgabe Dezember 2010"},
    {26, GERMAN_ANNEX, "EN 1993-1-9/NA, Nationaler Anhang zur EN 1993-1-9, Ausgabe Dezember 2010"},
    {27, ALWAYS, "EN 1993-6, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 6: Kranbahnen;"},
    {27, ALWAYS, "  Deutsche Fassung EN 1993-6:2007 + AC:2009, Ausgabe Dezember 2010"},
    {27, GERMAN_ANNEX, "EN 1993-6/NA, Nationaler Anhang zur EN 1993-6, Ausgabe Dezember 2010"},
    {28, ALWAYS, "EN 1991-3, Eurocode 1: Einwirkungen auf Tragwerke -"},
    {28, ALWAYS, "  Teil 3: Einwirkungen infolge von Kranen und Maschinen;"},
    {28, ALWAYS, "  Deutsche Fassung EN 1991-3:2006, Ausgabe Dezember 2010"},
    {28, GERMAN_ANNEX, "EN 1991-3/NA, Nationaler Anhang zur EN 1991-3, Ausgabe Dezember 2010"},
    {29, ALWAYS, "EN 1999-1-1, Eurocode 9: Bemessung und Konstruktion von Aluminiumtragwerken -"},
    {29, ALWAYS, "  Teil 1-1: Allgemeine Bemessungsregeln;"},
    {29, ALWAYS, "  Deutsche Fassung EN 1999-1-1:2007 + A1:2009 + A2:2013, Ausgabe März 2014"},
    {29, GERMAN_ANNEX, "EN 1999-1-1/NA, Nationaler Anhang zur EN 1999-1-1, Ausgabe Mai 2013"},
    {29, GERMAN_ANNEX, "EN 1999-1-1/NA - A1:2014 + A2:2015 + A3:2015, Änderungen"},
    {30, ALWAYS, "DAfStb-Richtlinie: Betonbau beim Umgang mit wassergefährdenden Stoffen (WU-Richtlinie)"},
    {30, ALWAYS, "  Ausgabe Dezember 2017"},
    {31, ALWAYS, "EN 1993-1-2, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 1-2: Allgemeine Regeln -"},
    {31, ALWAYS, "  Tragwerksbemessung für den Brandfall; Deutsche Fassung EN 1993-1-2, Ausgabe Dezember 2010"},
    {31, GERMAN_ANNEX, "EN 1993-1-2/NA, Nationaler Anhang zur EN 1993-1-2, Ausgabe Dezember 2010"},
    {32, ALWAYS, "EN 1991-1-2, Eurocode 1: Einwirkungen auf Tragwerke - Teil 1-2: Allgemeine Einwirkungen -"},
    {32, ALWAYS, "  Brandeinwirkungen auf Tragwerke; Deutsche Fassung EN 1991-1-2, Ausgabe Dezember 2010"},
    {32, GERMAN_ANNEX, "EN 1991-1-2/NA, Nationaler Anhang zur EN 1991-1-2, Ausgabe September 2015"},
    {33, ALWAYS, "EN 1993-1-4, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 1-4: Allgemeine"},
    {33, ALWAYS, "  Bemessungsregeln - Ergänzende Regeln zur Anwendung von nichtrostenden Stählen;"},
    {33, ALWAYS, "  Deutsche Fassung EN 1993-1-4:2006 + A1:2015, Ausgabe Oktober 2015"},
    {33, GERMAN_ANNEX, "EN 1993-1-4/NA, Nationaler Anhang zur EN 1993-1-4, Ausgabe Januar 2017"},
};

// Decides on one row from the annex flag passed in and the switches read here; any non-zero switch
// counts as set. In group 10 with the ENV switch cleared and the German annex in force, four rows
// pass: the EN title, the shared "Teil 1-2" line, the edition of 2010 and the EN annex. With the
// switch set and another annex, three pass: the ENV title, the shared line and the edition of
// 1997.
static int _Applies(Condition condition, int german)
{
    // There is no default label, so a compiler that warns about unhandled enumerators can point to
    // a new Condition that has no case here.
    switch (condition) {
    case ALWAYS: return 1;
    case GERMAN_ANNEX: return german;
    case OLD_EDITION: return Get_Norm_Old_Edition() != 0;
    case NEW_EDITION: return Get_Norm_Old_Edition() == 0;
    case EN_FIRE: return Get_Norm_ENV_Fire() == 0;
    case ENV_FIRE: return Get_Norm_ENV_Fire() != 0;
    case EN_FIRE_GERMAN: return german && Get_Norm_ENV_Fire() == 0;
    case ENV_FIRE_GERMAN: return german && Get_Norm_ENV_Fire() != 0;
    }
    // Reached only by a value outside the enumerators; such a row is left out of the list.
    return 0;
}

// Returns the number of lines entered in the record, and only that many entries of record->line
// are set; those behind them keep what they held. The caller must go by the count and not look for
// an empty entry as the end.
int Get_Norm_Literature(int group, Norm_Literature* record)
{
    // A refused call returns before anything is cleared, so the record and the texts of the
    // previous call stay as they were.
    if (!record || group < 0) return 0;
    // The whole name must match, including case, so an annex with the German values under another
    // name does not bring in the German rows. The result is taken once, so that one answer holds
    // for all rows of the call.
    const int german = strcmp(NAD_Get_Name(), NAD_NAME_GERMANY) == 0;
    // A zero in the first byte is enough to make each row an empty string. The branch below relies
    // on it: without this step line[0] would show the first text of the previous call.
    for (char* text : s_literature) text[0] = 0;
    // A number above the table still counts as one line, an empty one, whereas an unused number
    // within the range returns 0: group 40 gives 1 and an empty text, group 6 gives 0 and leaves
    // the record untouched.
    if (group > GROUP_MAX) {
        record->line[0] = s_literature[0];
        return 1;
    }
    int count = 0;
    // The scan runs through the whole table and does not end when the group number changes, so the
    // rows of a group would be found even if they did not stand together.
    for (const Literature_Line& line : LITERATURE) {
        if (line.group != group || !_Applies(line.condition, german)) continue;
        // Tested after the filter, so the loop ends early only when a further fitting row finds no
        // place. That row and the ones after it are dropped without notice, and the full count is
        // returned.
        if (count == NORM_LITERATURE_LINES) break;
        // The text goes through "%s" so that a percent sign in a title would be printed and not
        // read as a format. A text that is too long is cut, and the row still ends with a zero.
        snprintf(s_literature[count], LITERATURE_SIZE, "%s", line.text);
        record->line[count] = s_literature[count];
        count++;
    }
    return count;
}
