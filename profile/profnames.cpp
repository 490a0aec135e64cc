// profnames.cpp - the name catalogue of standard profiles and the round-tube
// table. The series are constant arrays in their stored order; the tube table
// gives each outside diameter the range of wall thicknesses it is rolled in.
// A tube's catalogue name is looked up in the profile table PROFIL, whose rows
// for tubes are named "R<d>X<t>" (diameter and wall in mm).
#include "profile/profnames.h"

#include "lib/textfile.h"
#include "platform/qeltwin.h"
#include "platform/qub_files.h"
#include "profile/proftable.h"

#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <string>

// Positions in these series arrays are what callers exchange: Profile_Series_Find hands out a
// series number and an index, and Profile_Series_Name turns them back into text. Inserting,
// removing or sorting an entry therefore renumbers the ones after it. Matching is by strcmp, so
// the prefix "1/2" is an ordinary part of the name, and a blank or a lower-case letter prevents a
// match.
static const char* const SERIES_1[] = {
    "1/2I300", "1/2I320", "1/2I340", "1/2I360", "1/2I400", "1/2I450", "1/2I500", "1/2IPB300",
    "1/2IPB320", "1/2IPB340", "1/2IPB360", "1/2IPB400", "1/2IPB450", "1/2IPB500", "1/2IPB550",
    "1/2IPB600", "1/2IPBL300", "1/2IPBL320", "1/2IPBL340", "1/2IPBL360", "1/2IPBL400",
    "1/2IPBL450", "1/2IPBL500", "1/2IPBL550", "1/2IPBL600", "1/2IPBV300", "1/2IPBV320",
    "1/2IPBV320/305", "1/2IPBV340", "1/2IPBV360", "1/2IPBV400", "1/2IPBV450", "1/2IPBV500",
    "1/2IPBV550", "1/2IPBV600", "1/2IPE300", "1/2IPE330", "1/2IPE360", "1/2IPE400", "1/2IPE450",
    "1/2IPE500", "1/2IPE550", "1/2IPE600",
};
// The weight part is not written uniformly: "C180X54X22.0" carries a decimal but "C230X64X22" does
// not. A name is found only in exactly the spelling stored here, so "C180X54X22" is not in the
// series.
static const char* const SERIES_2[] = {
    "C150X51X12.2", "C150X51X15.6", "C150X51X19.3", "C180X54X14.6", "C180X54X18.2",
    "C180X54X22.0", "C200X57X17.1", "C200X57X20.5", "C200X57X27.9", "C230X64X19.9", "C230X64X22",
    "C230X64X30", "C250X67X22.8", "C250X67X30", "C250X67X37", "C250X67X45", "C310X76X30.8",
    "C310X76X37", "C310X76X45", "C380X86X50.4", "C380X86X60", "C380X86X74",
};
// Listed by rising number. Names of equal length make text order and numeric order agree here,
// which does not hold for several of the other series.
static const char* const SERIES_3[] = {
    "DIL100", "DIL120", "DIL140", "DIL160", "DIL180", "DIL200", "DIL220", "DIL240", "DIL260",
    "DIL280", "DIL300", "DIL320", "DIL340", "DIL360", "DIL400", "DIL450", "DIL500", "DIL550",
    "DIL600",
};
// Stored in text order, not by size: "HD210X210X100" stands before "HD210X210X46", and "HE1000A"
// before "HE100A". Code that shows the list or looks for the next heavier section cannot take a
// higher index for a larger profile.
static const char* const SERIES_4[] = {
    "HD210X210X100", "HD210X210X118", "HD210X210X138", "HD210X210X161", "HD210X210X198",
    "HD210X210X249", "HD210X210X46", "HD210X210X52", "HD210X210X59", "HD210X210X71",
    "HD210X210X87", "HD260X260X101", "HD260X260X115", "HD260X260X131", "HD260X260X149",
    "HD260X260X167", "HD260X260X191", "HD260X260X219", "HD260X260X252", "HD260X260X288",
    "HD260X260X329", "HD260X260X73", "HD260X260X80", "HD260X260X89", "HD310X310X107",
    "HD310X310X117", "HD310X310X130", "HD310X310X143", "HD310X310X158", "HD310X310X179",
    "HD310X310X202", "HD310X310X227", "HD310X310X253", "HD310X310X283", "HD310X310X313",
    "HD310X310X343", "HD310X310X375", "HD310X310X415", "HD310X310X454", "HD310X310X500",
    "HD310X310X97", "HD360X360X134", "HD360X360X148", "HD360X360X162", "HD360X360X179",
    "HD360X360X196", "HD400X400X1086", "HD400X400X187", "HD400X400X216", "HD400X400X237",
    "HD400X400X262", "HD400X400X288", "HD400X400X314", "HD400X400X347", "HD400X400X383",
    "HD400X400X422", "HD400X400X463", "HD400X400X509", "HD400X400X551", "HD400X400X593",
    "HD400X400X634", "HD400X400X678", "HD400X400X744", "HD400X400X818", "HD400X400X901",
    "HD400X400X990", "HE1000A", "HE1000AA", "HE1000B", "HE1000M", "HE100A", "HE100AA", "HE100B",
    "HE100M", "HE120A", "HE120AA", "HE120B", "HE120M", "HE140A", "HE140AA", "HE140B", "HE140M",
    "HE160A", "HE160AA", "HE160B", "HE160M", "HE180A", "HE180AA", "HE180B", "HE180M", "HE200A",
    "HE200AA", "HE200B", "HE200M", "HE220A", "HE220AA", "HE220B", "HE220M", "HE240A", "HE240AA",
    "HE240B", "HE240M", "HE260A", "HE260AA", "HE260B", "HE260M", "HE280A", "HE280AA", "HE280B",
    "HE280M", "HE300A", "HE300AA", "HE300B", "HE300M", "HE320A", "HE320AA", "HE320B", "HE320M",
    "HE340A", "HE340AA", "HE340B", "HE340M", "HE360A", "HE360AA", "HE360B", "HE360M", "HE400A",
    "HE400AA", "HE400B", "HE400M", "HE450A", "HE450AA", "HE450B", "HE450M", "HE500A", "HE500AA",
    "HE500B", "HE500M", "HE550A", "HE550AA", "HE550B", "HE550M", "HE600A", "HE600AA", "HE600B",
    "HE600M", "HE650A", "HE650AA", "HE650B", "HE650M", "HE700A", "HE700AA", "HE700B", "HE700M",
    "HE800A", "HE800AA", "HE800B", "HE800M", "HE900A", "HE900AA", "HE900B", "HE900M", "HL1000A",
    "HL1000AA", "HL1000B", "HL1000M", "HP200X200X43", "HP200X200X53", "HP250X250X53",
    "HP250X250X62", "HP250X250X85", "HP310X310X110", "HP310X310X125", "HP310X310X64",
    "HP310X310X79", "HP310X310X93", "HP360X370X108", "HP360X370X132", "HP360X370X152",
    "HP360X370X174", "HP360X370X84", "HP360X410X105", "HP360X410X122", "HP360X410X140",
    "HP360X410X158", "HP360X410X176", "HP360X410X213", "HP360X410X231", "HX1000A",
    "HX1000AA", "HX1000B", "HX1000M", "HX1000R",
};
// Text order again, which puts "I80" behind "I600" and "IPE80" behind the IPE750 names. The
// prefixes IPEA, IPEO, IPER and IPEV are found only as written, without a blank before the number.
static const char* const SERIES_5[] = {
    "I100", "I120", "I140", "I160", "I180", "I200", "I220", "I240", "I260", "I280", "I300",
    "I320", "I340", "I360", "I380", "I400", "I425", "I450", "I475", "I500", "I550", "I600", "I80",
    "IPE100", "IPE120", "IPE140", "IPE160", "IPE180", "IPE200", "IPE220", "IPE240", "IPE270",
    "IPE300", "IPE330", "IPE360", "IPE400", "IPE450", "IPE500", "IPE550", "IPE600", "IPE750X137",
    "IPE750X147", "IPE750X161", "IPE750X173", "IPE750X185", "IPE750X196", "IPE750X210",
    "IPE750X222", "IPE80", "IPEA120", "IPEA140", "IPEA160", "IPEA180", "IPEA200", "IPEA220",
    "IPEA240", "IPEA270", "IPEA300", "IPEA330", "IPEA360", "IPEA400", "IPEA450", "IPEA500",
    "IPEA550", "IPEA600", "IPEO180", "IPEO200", "IPEO220", "IPEO240", "IPEO270", "IPEO300",
    "IPEO330", "IPEO360", "IPEO400", "IPEO450", "IPEO500", "IPEO550", "IPEO600", "IPER140",
    "IPER160", "IPER180", "IPER200", "IPER220", "IPER240", "IPER270", "IPER300", "IPER330",
    "IPER360", "IPER400", "IPER450", "IPER500", "IPER550", "IPER600", "IPEV400", "IPEV450",
    "IPEV500", "IPEV550", "IPEV600", "IPN160", "IPN180", "IPN200", "IPN220", "IPN240", "IPN260",
    "IPN280", "IPN300", "IPN320", "IPN340", "IPN360", "IPN380", "IPN400", "IPN450", "IPN500",
    "IPN550",
};
// Ordered by the first leg as a number, so "L100X10" follows "L90X9", while the rest within one
// leg goes by text: "L80X10" comes before "L80X40X6". Neither a plain text sort nor a plain
// numeric sort reproduces this order, and re-sorting would change the indices.
static const char* const SERIES_6[] = {
    "L20X3", "L25X3", "L25X4", "L30X20X3", "L30X20X4", "L30X3", "L30X4", "L30X5", "L35X4",
    "L35X5", "L40X20X3", "L40X20X4", "L40X25X4", "L40X4", "L40X5", "L45X30X3", "L45X30X4",
    "L45X30X5", "L45X4", "L45X5", "L50X30X4", "L50X30X5", "L50X40X4", "L50X40X5", "L50X5",
    "L50X6", "L50X7", "L55X6", "L60X30X5", "L60X40X5", "L60X40X6", "L60X40X7", "L60X5", "L60X6",
    "L60X8", "L65X50X5", "L65X50X7", "L65X50X9", "L65X7", "L70X50X6", "L70X6", "L70X7", "L70X9",
    "L75X50X7", "L75X50X9", "L75X55X5", "L75X55X7", "L75X55X9", "L75X7", "L75X8", "L80X10",
    "L80X40X6", "L80X40X8", "L80X6", "L80X60X7", "L80X65X10", "L80X65X8", "L80X8", "L90X60X6",
    "L90X60X8", "L90X7", "L90X9", "L100X10", "L100X12", "L100X50X10", "L100X50X6", "L100X50X8",
    "L100X65X11", "L100X65X7", "L100X65X9", "L100X75X11", "L100X75X7", "L100X75X9", "L100X8",
    "L110X10", "L120X10", "L120X11", "L120X12", "L120X80X10", "L120X80X12", "L120X80X8",
    "L130X12", "L130X65X10", "L130X65X12", "L130X65X8", "L130X90X12", "L140X13", "L150X100X10",
    "L150X100X12", "L150X100X14", "L150X12", "L150X14", "L150X15", "L150X75X11", "L150X75X9",
    "L160X15", "L160X17", "L160X80X12", "L180X16", "L180X18", "L180X90X10", "L180X90X12",
    "L200X100X10", "L200X100X12", "L200X100X14", "L200X16", "L200X18", "L200X20", "L200X24",
};
// Even a series this short needs no count of its own, since SERIES_ENTRY takes the number of names
// from the array.
static const char* const SERIES_7[] = {
    "M100X100X19.3", "M100X100X20.5", "M100X100X24.2",
};
// The wall is written with one decimal throughout, so "MSH40X40X4.0" is found and "MSH40X40X4" is
// not. Within one outer size the walls go by text, which places 10.0 to 17.5 ahead of 2.6 to 8.8.
static const char* const SERIES_8[] = {
    "MSH40X40X2.6", "MSH40X40X2.9", "MSH40X40X3.2", "MSH40X40X3.6", "MSH40X40X4.0",
    "MSH40X40X4.5", "MSH40X40X5.0", "MSH40X40X5.6", "MSH40X40X6.0", "MSH50X30X2.6",
    "MSH50X30X2.9", "MSH50X30X3.2", "MSH50X30X3.6", "MSH50X30X4.0", "MSH50X30X4.5",
    "MSH50X30X5.0", "MSH50X30X5.6", "MSH50X30X6.0", "MSH50X50X2.6", "MSH50X50X2.9",
    "MSH50X50X3.2", "MSH50X50X3.6", "MSH50X50X4.0", "MSH50X50X4.5", "MSH50X50X5.0",
    "MSH50X50X5.6", "MSH50X50X6.0", "MSH60X40X2.6", "MSH60X40X2.9", "MSH60X40X3.2",
    "MSH60X40X3.6", "MSH60X40X4.0", "MSH60X40X4.5", "MSH60X40X5.0", "MSH60X40X5.6",
    "MSH60X40X6.0", "MSH60X60X2.9", "MSH60X60X3.2", "MSH60X60X3.6", "MSH60X60X4.0",
    "MSH60X60X4.5", "MSH60X60X5.0", "MSH60X60X5.6", "MSH60X60X6.3", "MSH60X60X6.5",
    "MSH70X40X2.9", "MSH70X40X3.2", "MSH70X40X3.6", "MSH70X40X4.0", "MSH70X40X4.5",
    "MSH70X40X5.0", "MSH70X40X5.6", "MSH70X40X6.0", "MSH70X70X10.0", "MSH70X70X3.2",
    "MSH70X70X3.6", "MSH70X70X4.0", "MSH70X70X4.5", "MSH70X70X5.0", "MSH70X70X5.6",
    "MSH70X70X6.3", "MSH70X70X7.1", "MSH70X70X8.0", "MSH70X70X8.8", "MSH80X40X2.9",
    "MSH80X40X3.2", "MSH80X40X3.6", "MSH80X40X4.0", "MSH80X40X4.5", "MSH80X40X5.0",
    "MSH80X40X5.6", "MSH80X40X6.3", "MSH80X40X6.5", "MSH80X80X10.0", "MSH80X80X3.2",
    "MSH80X80X3.6", "MSH80X80X4.0", "MSH80X80X4.5", "MSH80X80X5.0", "MSH80X80X5.6",
    "MSH80X80X6.3", "MSH80X80X7.1", "MSH80X80X8.0", "MSH80X80X8.8", "MSH90X50X10.0",
    "MSH90X50X3.2", "MSH90X50X3.6", "MSH90X50X4.0", "MSH90X50X4.5", "MSH90X50X5.0",
    "MSH90X50X5.6", "MSH90X50X6.3", "MSH90X50X7.1", "MSH90X50X8.0", "MSH90X50X8.8",
    "MSH90X90X10.0", "MSH90X90X3.6", "MSH90X90X4.0", "MSH90X90X4.5", "MSH90X90X5.0",
    "MSH90X90X5.6", "MSH90X90X6.3", "MSH90X90X7.1", "MSH90X90X8.0", "MSH90X90X8.8",
    "MSH100X100X10.0", "MSH100X100X11.0", "MSH100X100X12.5", "MSH100X100X3.6", "MSH100X100X4.0",
    "MSH100X100X4.5", "MSH100X100X5.0", "MSH100X100X5.6", "MSH100X100X6.3", "MSH100X100X7.1",
    "MSH100X100X8.0", "MSH100X100X8.8", "MSH100X50X10.0", "MSH100X50X3.2", "MSH100X50X3.6",
    "MSH100X50X4.0", "MSH100X50X4.5", "MSH100X50X5.0", "MSH100X50X5.6", "MSH100X50X6.3",
    "MSH100X50X7.1", "MSH100X50X8.0", "MSH100X50X8.8", "MSH100X60X10.0", "MSH100X60X3.2",
    "MSH100X60X3.6", "MSH100X60X4.0", "MSH100X60X4.5", "MSH100X60X5.0", "MSH100X60X5.6",
    "MSH100X60X6.3", "MSH100X60X7.1", "MSH100X60X8.0", "MSH100X60X8.8", "MSH110X110X10.0",
    "MSH110X110X11.0", "MSH110X110X12.5", "MSH110X110X3.6", "MSH110X110X4.0", "MSH110X110X4.5",
    "MSH110X110X5.0", "MSH110X110X5.6", "MSH110X110X6.3", "MSH110X110X7.1", "MSH110X110X8.0",
    "MSH110X110X8.8", "MSH110X60X10.0", "MSH110X60X3.2", "MSH110X60X3.6", "MSH110X60X4.0",
    "MSH110X60X4.5", "MSH110X60X5.0", "MSH110X60X5.6", "MSH110X60X6.3", "MSH110X60X7.1",
    "MSH110X60X8.0", "MSH110X60X8.8", "MSH120X120X10.0", "MSH120X120X11.0", "MSH120X120X12.5",
    "MSH120X120X3.6", "MSH120X120X4.0", "MSH120X120X4.5", "MSH120X120X5.0", "MSH120X120X5.6",
    "MSH120X120X6.3", "MSH120X120X7.1", "MSH120X120X8.0", "MSH120X120X8.8", "MSH120X60X10.0",
    "MSH120X60X3.6", "MSH120X60X4.0", "MSH120X60X4.5", "MSH120X60X5.0", "MSH120X60X5.6",
    "MSH120X60X6.3", "MSH120X60X7.1", "MSH120X60X8.0", "MSH120X60X8.8", "MSH120X80X10.0",
    "MSH120X80X11.0", "MSH120X80X12.5", "MSH120X80X3.6", "MSH120X80X4.0", "MSH120X80X4.5",
    "MSH120X80X5.0", "MSH120X80X5.6", "MSH120X80X6.3", "MSH120X80X7.1", "MSH120X80X8.0",
    "MSH120X80X8.8", "MSH140X140X10.0", "MSH140X140X11.0", "MSH140X140X12.5", "MSH140X140X14.2",
    "MSH140X140X16.0", "MSH140X140X5.0", "MSH140X140X5.6", "MSH140X140X6.3", "MSH140X140X7.1",
    "MSH140X140X8.0", "MSH140X140X8.8", "MSH140X70X10.0", "MSH140X70X11.0", "MSH140X70X12.5",
    "MSH140X70X3.6", "MSH140X70X4.0", "MSH140X70X4.5", "MSH140X70X5.0", "MSH140X70X5.6",
    "MSH140X70X6.3", "MSH140X70X7.1", "MSH140X70X8.0", "MSH140X70X8.8", "MSH140X80X10.0",
    "MSH140X80X11.0", "MSH140X80X12.5", "MSH140X80X3.6", "MSH140X80X4.0", "MSH140X80X4.5",
    "MSH140X80X5.0", "MSH140X80X5.6", "MSH140X80X6.3", "MSH140X80X7.1", "MSH140X80X8.0",
    "MSH140X80X8.8", "MSH150X100X10.0", "MSH150X100X11.0", "MSH150X100X12.5", "MSH150X100X3.6",
    "MSH150X100X4.0", "MSH150X100X4.5", "MSH150X100X5.0", "MSH150X100X5.6", "MSH150X100X6.3",
    "MSH150X100X7.1", "MSH150X100X8.0", "MSH150X100X8.8", "MSH150X150X10.0", "MSH150X150X11.0",
    "MSH150X150X12.5", "MSH150X150X14.2", "MSH150X150X16.0", "MSH150X150X5.6", "MSH150X150X6.3",
    "MSH150X150X7.1", "MSH150X150X8.0", "MSH150X150X8.8", "MSH160X160X10.0", "MSH160X160X11.0",
    "MSH160X160X12.5", "MSH160X160X14.2", "MSH160X160X16.0", "MSH160X160X5.6", "MSH160X160X6.3",
    "MSH160X160X7.1", "MSH160X160X8.0", "MSH160X160X8.8", "MSH160X80X10.0", "MSH160X80X11.0",
    "MSH160X80X12.5", "MSH160X80X3.6", "MSH160X80X4.0", "MSH160X80X4.5", "MSH160X80X5.0",
    "MSH160X80X5.6", "MSH160X80X6.3", "MSH160X80X7.1", "MSH160X80X8.0", "MSH160X80X8.8",
    "MSH160X90X10.0", "MSH160X90X11.0", "MSH160X90X12.5", "MSH160X90X3.6", "MSH160X90X4.0",
    "MSH160X90X4.5", "MSH160X90X5.0", "MSH160X90X5.6", "MSH160X90X6.3", "MSH160X90X7.1",
    "MSH160X90X8.0", "MSH160X90X8.8", "MSH180X100X10.0", "MSH180X100X11.0", "MSH180X100X12.5",
    "MSH180X100X14.2", "MSH180X100X16.0", "MSH180X100X5.0", "MSH180X100X5.6", "MSH180X100X6.3",
    "MSH180X100X7.1", "MSH180X100X8.0", "MSH180X100X8.8", "MSH180X180X10.0", "MSH180X180X11.0",
    "MSH180X180X12.5", "MSH180X180X14.2", "MSH180X180X16.0", "MSH180X180X6.3", "MSH180X180X7.1",
    "MSH180X180X8.0", "MSH180X180X8.8", "MSH200X100X10.0", "MSH200X100X11.0", "MSH200X100X12.5",
    "MSH200X100X14.2", "MSH200X100X16.0", "MSH200X100X5.6", "MSH200X100X6.3", "MSH200X100X7.1",
    "MSH200X100X8.0", "MSH200X100X8.8", "MSH200X120X10.0", "MSH200X120X11.0", "MSH200X120X12.5",
    "MSH200X120X14.2", "MSH200X120X16.0", "MSH200X120X5.6", "MSH200X120X6.3", "MSH200X120X7.1",
    "MSH200X120X8.0", "MSH200X120X8.8", "MSH200X200X10.0", "MSH200X200X11.0", "MSH200X200X12.5",
    "MSH200X200X14.2", "MSH200X200X16.0", "MSH200X200X6.3", "MSH200X200X7.1", "MSH200X200X8.0",
    "MSH200X200X8.8", "MSH220X120X10.0", "MSH220X120X11.0", "MSH220X120X12.5", "MSH220X120X14.2",
    "MSH220X120X16.0", "MSH220X120X6.3", "MSH220X120X7.1", "MSH220X120X8.0", "MSH220X120X8.8",
    "MSH220X220X10.0", "MSH220X220X11.0", "MSH220X220X12.5", "MSH220X220X14.2", "MSH220X220X16.0",
    "MSH220X220X6.3", "MSH220X220X7.1", "MSH220X220X8.0", "MSH220X220X8.8", "MSH250X150X10.0",
    "MSH250X150X11.0", "MSH250X150X12.5", "MSH250X150X14.2", "MSH250X150X16.0", "MSH250X150X6.3",
    "MSH250X150X7.1", "MSH250X150X8.0", "MSH250X150X8.8", "MSH260X140X10.0", "MSH260X140X11.0",
    "MSH260X140X12.5", "MSH260X140X14.2", "MSH260X140X16.0", "MSH260X140X6.3", "MSH260X140X7.1",
    "MSH260X140X8.0", "MSH260X140X8.8", "MSH260X180X10.0", "MSH260X180X11.0", "MSH260X180X12.5",
    "MSH260X180X14.2", "MSH260X180X16.0", "MSH260X180X6.3", "MSH260X180X7.1", "MSH260X180X8.0",
    "MSH260X180X8.8", "MSH260X260X10.0", "MSH260X260X11.0", "MSH260X260X12.5", "MSH260X260X14.2",
    "MSH260X260X16.0", "MSH260X260X17.5", "MSH260X260X7.1", "MSH260X260X8.0", "MSH260X260X8.8",
};
// Text order puts the smallest size, "S75X60X8.5", at the end.
static const char* const SERIES_9[] = {
    "S100X70X11.5", "S200X100X27.4", "S250X120X37.8", "S310X125X47.3", "S310X125X52",
    "S75X60X8.5",
};
// Two runs in one series: the T names by rising number, then the TB names starting again at 30. A
// step from "T140" to the next index leads to "TB30".
static const char* const SERIES_10[] = {
    "T20", "T25", "T30", "T35", "T40", "T45", "T50", "T60", "T70", "T80", "T90", "T100", "T120",
    "T140", "TB30", "TB35", "TB40", "TB50", "TB60",
};
// Names with one and with two dimensions are separate entries: "U30" is index 0 and "U30X15" index
// 1, so the position cannot be worked out from the number in the name. "U100", for example, is
// index 9.
static const char* const SERIES_11[] = {
    "U30", "U30X15", "U40", "U40X20", "U50", "U50X25", "U60", "U65", "U80", "U100", "U120",
    "U140", "U160", "U180", "U200", "U220", "U240", "U260", "U280", "U300", "U320", "U350",
    "U380", "U400",
};
// The leading size rises as a number, with W1000 last, but the final part goes by text:
// "W250X200X100" precedes "W250X200X49.1". Weights are stored with a decimal only where they have
// one.
static const char* const SERIES_12[] = {
    "W130X130X23.8", "W130X130X28.1", "W150X150X22.5", "W150X150X29.8", "W150X150X37.1",
    "W200X135X26.6", "W200X135X31.3", "W200X165X35.9", "W200X165X41.7", "W200X200X46.1",
    "W200X200X52", "W200X200X59", "W200X200X71", "W250X145X32.7", "W250X145X38.5",
    "W250X145X44.8", "W250X200X100", "W250X200X49.1", "W250X200X58", "W250X200X67", "W250X200X86",
    "W250X250X101", "W250X250X115", "W250X250X131", "W250X250X149", "W250X250X167", "W250X250X73",
    "W250X250X80", "W250X250X89", "W310X165X38.7", "W310X165X44.5", "W310X165X52", "W310X250X79",
    "W310X250X86", "W310X310X107", "W310X310X117", "W310X310X129", "W310X310X143", "W310X310X158",
    "W310X310X179", "W310X310X202", "W310X310X226", "W310X310X253", "W310X310X283",
    "W310X310X313", "W310X310X342", "W310X310X375", "W310X310X415", "W310X310X454",
    "W310X310X500", "W310X310X97", "W360X170X44.8", "W360X170X51", "W360X170X57", "W360X250X101",
    "W360X250X110", "W360X250X122", "W360X250X91", "W360X370X134", "W360X370X147", "W360X370X162",
    "W360X370X179", "W360X370X196", "W360X410X1086", "W360X410X216", "W360X410X237",
    "W360X410X262", "W360X410X287", "W360X410X314", "W360X410X347", "W360X410X382",
    "W360X410X421", "W360X410X463", "W360X410X509", "W360X410X551", "W360X410X592",
    "W360X410X634", "W360X410X677", "W360X410X744", "W360X410X818", "W360X410X901",
    "W360X410X990", "W410X180X53", "W410X180X60", "W410X180X67", "W410X180X75", "W410X180X85",
    "W410X260X100", "W410X260X114", "W410X260X132", "W410X260X149", "W460X190X106", "W460X190X74",
    "W460X190X82", "W460X190X89", "W460X190X97", "W460X280X113", "W460X280X128", "W460X280X144",
    "W460X280X158", "W460X280X177", "W530X165X66", "W530X165X74", "W530X165X85", "W530X210X101",
    "W530X210X109", "W530X210X123", "W530X210X138", "W530X210X92", "W530X315X150", "W530X315X165",
    "W530X315X182", "W530X315X196", "W530X315X219", "W610X180X82", "W610X180X92", "W610X230X101",
    "W610X230X113", "W610X230X125", "W610X230X140", "W610X325X155", "W610X325X174",
    "W610X325X195", "W610X325X217", "W610X325X241", "W690X250X125", "W690X250X140",
    "W690X250X152", "W690X250X170", "W690X360X217", "W690X360X240", "W690X360X265",
    "W760X265X147", "W760X265X161", "W760X265X173", "W760X265X185", "W760X265X196",
    "W760X380X257", "W760X380X284", "W760X380X314", "W840X295X176", "W840X295X193",
    "W840X295X210", "W840X295X226", "W840X405X299", "W840X405X329", "W840X405X359",
    "W920X310X201", "W920X310X223", "W920X310X238", "W920X310X253", "W920X310X271",
    "W920X310X289", "W920X310X313", "W920X420X342", "W920X420X365", "W920X420X387",
    "W920X420X417", "W920X420X446", "W1000X300X222", "W1000X300X249", "W1000X300X272",
    "W1000X300X314", "W1000X300X349", "W1000X400X258", "W1000X400X296", "W1000X400X321",
    "W1000X400X371", "W1000X400X412", "W1000X450X286", "W1000X450X328", "W1000X450X363",
    "W1000X450X399", "W1000X450X444", "W1000X450X488",
};
// The last series, number 13 for callers; "Z80" is found as series 13, index 4.
static const char* const SERIES_13[] = {
    "Z30", "Z40", "Z50", "Z60", "Z80", "Z100", "Z120", "Z140", "Z160",
};

// One series as the lookups see it: a view of a static array and its length, owning nothing.
struct Series {
    // Points to the first name; the strings are literals that last for the whole run, so pointers
    // to them can be handed out without copying.
    const char* const* names;
    // Number of names, and thus the first index that is not valid.
    int count;
};

// Takes the length from the array itself, so adding a name to a series needs no second edit. This
// works only on the arrays: sizeof on a pointer to the names would give a wrong count.
#define SERIES_ENTRY(n) {SERIES_##n, (int)(sizeof SERIES_##n / sizeof SERIES_##n[0])}
// The row position fixes the public number: SERIES_n must stand at position n - 1, because the
// accessors subtract 1 from the series they are given. A further series needs its array, an entry
// at the end here and a larger PROFILE_SERIES_COUNT; should the constant exceed the entries, the
// remaining rows are zero and count as empty.
static const Series SERIES[PROFILE_SERIES_COUNT] = {
    SERIES_ENTRY(1), SERIES_ENTRY(2), SERIES_ENTRY(3),  SERIES_ENTRY(4),  SERIES_ENTRY(5),
    SERIES_ENTRY(6), SERIES_ENTRY(7), SERIES_ENTRY(8),  SERIES_ENTRY(9),  SERIES_ENTRY(10),
    SERIES_ENTRY(11), SERIES_ENTRY(12), SERIES_ENTRY(13)};
#undef SERIES_ENTRY

// Further names found at the position of a listed one. An alias stands only
// for the profile listed there: "HP360X410X194", the second half of the
// merged entry, names a heavier section than the HP 360x410x176 that the
// position answers with, so it is no alias and is not found.
struct Series_Alias {
    // The full spelling a caller may ask for, compared exactly like a listed name.
    const char* name;
    // The name whose position is returned. It has to be spelled as in one of the series arrays;
    // otherwise the second search in Profile_Series_Find fails and the alias is not found.
    const char* listed;
};
// Walked by a range loop, so a new alias needs only its row. Aliases do not count in
// Profile_Series_Count and are not returned by Profile_Series_Name.
static const Series_Alias SERIES_ALIASES[] = {
    {"HP360X410X176HP360X410X194", "HP360X410X176"},
};

// Series run from 1 to PROFILE_SERIES_COUNT. Any other number, such as 0, answers 0, so a caller
// looping up to the count does nothing for it.
int Profile_Series_Count(int series)
{
    return series >= 1 && series <= PROFILE_SERIES_COUNT ? SERIES[series - 1].count : 0;
}

// Index runs from 0 while the series runs from 1: series 10, index 0 is "T20". The text returned
// is the static literal and must not be freed.
const char* Profile_Series_Name(int series, int index)
{
    // This one test also guards the series: for an invalid number the count is 0, so an index of 0
    // or more is refused before SERIES[series - 1] is read.
    if (index < 0 || index >= Profile_Series_Count(series)) return nullptr;
    return SERIES[series - 1].names[index];
}

// Linear search through the series in ascending order, stopping at the first equal name. Being
// linear, it does not depend on the mixed sort orders of the arrays. Both outputs are optional and
// stay as they were when nothing matches.
static int _Find_Listed(const char* name, int* series, int* index)
{
    for (int s = 1; s <= PROFILE_SERIES_COUNT; ++s)
        for (int i = 0; i < SERIES[s - 1].count; ++i)
            if (strcmp(SERIES[s - 1].names[i], name) == 0) {
                // Stored as the public number counted from 1, so that the pair can be passed
                // straight to Profile_Series_Name.
                if (series) *series = s;
                if (index) *index = i;
                return 1;
            }
    return 0;
}

// Gives the position of a name, 1 when found and 0 otherwise. "U200" answers series 11, index 14.
// No trimming, case change or other normalising takes place, so the caller has to bring the name
// into the stored spelling first.
int Profile_Series_Find(const char* name, int* series, int* index)
{
    if (!name) return 0;
    // Listed names come first; an alias is consulted only when no series holds the text itself.
    if (_Find_Listed(name, series, index)) return 1;
    // An alias leads to a second search for its listed name, so the caller receives the position
    // of the listed entry. Reading that position back through Profile_Series_Name gives
    // "HP360X410X176", not the merged text that was asked for.
    for (const Series_Alias& alias : SERIES_ALIASES)
        if (strcmp(alias.name, name) == 0) return _Find_Listed(alias.listed, series, index);
    return 0;
}

// ---- round tubes ------------------------------------------------------------

struct Tube_Diameter {
    // Outside diameter in mm, right-aligned to six characters so that the entries line up in a
    // list. The same text is the source of the number: atof skips the leading blanks.
    const char* text;
    // Indices into THICKNESSES, both included. The row for 42.4 has 1 and 19, which means walls
    // from 1.2 to 10.0 mm.
    int first, last;   // permitted thickness positions
};

static const Tube_Diameter DIAMETERS[ROUND_TUBE_DIAMETERS] = {
    {"  10.2", 0, 7},    {"  13.5", 0, 10},   {"  16.0", 0, 11},   {"  17.2", 0, 12},
    {"  19.0", 0, 13},   {"  20.0", 0, 13},   {"  21.3", 0, 13},   {"  25.0", 0, 15},
    {"  26.9", 0, 16},   {"  30.0", 0, 16},   {"  31.8", 0, 17},   {"  33.7", 0, 17},
    {"  38.0", 0, 18},   {"  42.4", 1, 19},   {"  44.5", 1, 20},   {"  48.3", 1, 21},
    {"  51.0", 1, 22},   {"  54.0", 1, 22},   {"  57.0", 1, 23},   {"  60.3", 1, 23},
    {"  63.5", 2, 23},   {"  70.0", 3, 24},   {"  73.0", 3, 24},   {"  76.1", 3, 25},
    {"  82.5", 3, 26},   {"  88.9", 3, 27},   {" 101.6", 5, 28},   {" 108.0", 5, 29},
    {" 114.3", 5, 30},   {" 127.0", 5, 31},   {" 133.0", 5, 31},   {" 139.7", 5, 32},
    {" 152.4", 5, 33},   {" 159.0", 5, 33},   {" 168.3", 8, 34},   {" 177.8", 8, 35},
    {" 193.7", 8, 36},   {" 219.1", 9, 37},   {" 244.5", 9, 37},   {" 273.0", 9, 37},
    {" 298.5", 9, 37},   {" 323.9", 9, 37},   {" 355.6", 9, 37},   {" 406.4", 10, 37},
    {" 457.0", 10, 37},  {" 508.0", 10, 37},  {" 559.0", 12, 37},  {" 610.0", 12, 37},
    {" 660.0", 12, 37},  {" 711.0", 12, 30},  {" 762.0", 12, 31},  {" 813.0", 12, 32},
    {" 864.0", 12, 32},  {" 914.0", 12, 32},  {"1016.0", 12, 32}};

// Shared by all diameters and addressed by first and last in DIAMETERS. Inserting or removing a
// wall shifts the later positions, so the limits in that table would have to be adapted with it.
// The texts are right-aligned to four characters.
static const char* const THICKNESSES[ROUND_TUBE_THICKNESSES] = {
    " 1.0", " 1.2", " 1.4", " 1.6", " 1.8", " 2.0", " 2.3", " 2.6", " 2.9", " 3.2",
    " 3.6", " 4.0", " 4.5", " 5.0", " 5.6", " 6.3", " 7.1", " 8.0", " 8.8", "10.0",
    "11.0", "12.5", "14.2", "16.0", "17.5", "20.0", "22.2", "25.0", "28.0", "30.0",
    "32.0", "36.0", "40.0", "45.0", "50.0", "55.0", "60.0", "65.0"};

static const char UNKNOWN_TUBE[] = " ??? ";
// Dimensions read from a name pass through a float, while the table's come from atof as double:
// 60.3 differs slightly between the two, and an exact comparison would miss it. Neighbouring table
// values lie at least 0.2 mm apart, so the tolerance cannot match two of them.
static const double TUBE_MATCH = 0.01;   // mm

// Callback that adds one text to a list; null until installed, and the two fill functions do
// nothing while it is null.
static Round_Tube_List_Append s_list_append;

// An index outside the table gives an empty string instead of null, so the result can go to atof
// or a text output without a test.
const char* Round_Tube_Diameter_Text(int diameter)
{
    return diameter >= 0 && diameter < ROUND_TUBE_DIAMETERS ? DIAMETERS[diameter].text : "";
}

const char* Round_Tube_Thickness_Text(int thickness)
{
    return thickness >= 0 && thickness < ROUND_TUBE_THICKNESSES ? THICKNESSES[thickness] : "";
}

// An invalid index gives 0.0, since atof finds no number in the empty text. No real diameter is 0,
// so the value can serve as a sign of a wrong index.
double Round_Tube_Diameter(int diameter)
{
    return atof(Round_Tube_Diameter_Text(diameter));
}

// Takes the position in the full THICKNESSES table, not the position within a diameter's range;
// the latter needs the diameter's first added. Position 11 is 4.0 mm, and an invalid one gives
// 0.0.
double Round_Tube_Thickness(int thickness)
{
    return atof(Round_Tube_Thickness_Text(thickness));
}

// Either output may be null. On 0 the outputs are left unwritten, so callers preset them or test
// the result before using them.
int Round_Tube_Range(int diameter, int* first, int* last)
{
    if (diameter < 0 || diameter >= ROUND_TUBE_DIAMETERS) return 0;
    if (first) *first = DIAMETERS[diameter].first;
    if (last) *last = DIAMETERS[diameter].last;
    return 1;
}

// Diameter and wall of a name "R<d>X<t>" (the R and every X read as blanks).
static int _Tube_Dimensions(const char* name, double* d, double* t)
{
    // Rows of other profiles in the table are sorted out here by their first letter; those that
    // begin with R but carry no two numbers fail at the sscanf below.
    if (!name || name[0] != 'R') return 0;
    // The changes are made in a copy, as the caller's name must stay intact. Text beyond 63
    // characters is cut off.
    char text[64];
    snprintf(text, sizeof text, "%s", name);
    text[0] = ' ';
    for (char* c = text; *c; ++c)
        if (*c == 'X') *c = ' ';
    float fd = 0, ft = 0;
    // "R60.3X4" has become " 60.3 4" by now and yields 60.3 and 4. Both numbers are required, and
    // a third one would be ignored. With a small x the second conversion fails, because only the
    // capital X was replaced. The outputs are written only after this test, so a failure leaves
    // them untouched.
    if (sscanf(text, "%f%f", &fd, &ft) != 2) return 0;
    *d = fd;
    *t = ft;
    return 1;
}

// The table's rows are scanned from the first one: every row named "R<d>X<t>"
// is compared, so the rows of the tubes may lie anywhere in the sorted table.
void Round_Tube_Name(int diameter, int thickness, char name[ROUND_TUBE_NAME_SIZE])
{
    if (!name) return;
    // Written before the first check, so that each early return below, and a scan without a match,
    // leaves the unknown mark in the buffer.
    snprintf(name, ROUND_TUBE_NAME_SIZE, "%s", UNKNOWN_TUBE);
    int first = 0, last = -1;
    // The range call has to stand first: it fills the limits that the two comparisons after it
    // use. A wall that exists in THICKNESSES but is not rolled for this diameter is refused
    // without opening the file.
    if (!Round_Tube_Range(diameter, &first, &last) || thickness < first || thickness > last) return;
    const char* data = QUBGetEnv("DATA");
    if (!data) return;
    // Binary mode, because the rows are records of fixed size and any translation of line ends
    // would shift the reading position.
    FILE* table = QUBOpenFile((std::string(data) + "/PROFIL").c_str(), "rb");
    if (!table) return;
    const double d = Round_Tube_Diameter(diameter), t = Round_Tube_Thickness(thickness);
    unsigned char row[PROFIL_ROW_SIZE];
    // Only complete rows are taken; the end of the file, a read error or a truncated last row ends
    // the scan.
    while (fread(row, 1, sizeof row, table) == sizeof row) {
        char row_name[PROFIL_NAME_FIELD];
        memcpy(row_name, row, PROFIL_NAME_SIGNIFICANT);
        // The copied bytes need not contain a terminator, so one is set behind them.
        // PROFIL_NAME_FIELD must therefore be larger than PROFIL_NAME_SIGNIFICANT.
        row_name[PROFIL_NAME_SIGNIFICANT] = '\0';
        double row_d = 0, row_t = 0;
        if (!_Tube_Dimensions(row_name, &row_d, &row_t)) continue;
        // Numbers are compared, not spellings, so a row "R60.3X4" and a row "R60.3X4.0" would both
        // match 60.3 by 4.0. The first such row wins.
        if (fabs(row_d - d) < TUBE_MATCH && fabs(row_t - t) < TUBE_MATCH) {
            // The caller gets the row's own spelling rather than one built from the two table
            // texts, so the name can be used to look the row up again.
            snprintf(name, ROUND_TUBE_NAME_SIZE, "%s", Trim_Blanks(row_name));
            break;
        }
    }
    // Reached after a match as well as after the end of the table; the early returns all come
    // before the file is opened.
    fclose(table);
}

// The reverse of Round_Tube_Name, worked out from the two tables here without reading the profile
// table. "R60.3X4.0" gives diameter 19, thickness 11 and, since that diameter starts at position
// 1, thickness_in_diameter 10. Each output may be null, and none is written when the answer is 0.
int Round_Tube_Indices(const char* name, int* diameter, int* thickness_in_diameter, int* thickness)
{
    double d = 0, t = 0;
    if (!_Tube_Dimensions(name, &d, &t)) return 0;
    for (int i = 0; i < ROUND_TUBE_DIAMETERS; ++i) {
        if (fabs(Round_Tube_Diameter(i) - d) >= TUBE_MATCH) continue;
        // Searches only the walls permitted for this diameter: "R10.2X10.0" is not found although
        // 10.0 is in THICKNESSES, because 10.2 ends at position 7 (2.6 mm).
        for (int k = DIAMETERS[i].first; k <= DIAMETERS[i].last; ++k) {
            if (fabs(Round_Tube_Thickness(k) - t) >= TUBE_MATCH) continue;
            if (diameter) *diameter = i;
            if (thickness) *thickness = k;
            if (thickness_in_diameter) *thickness_in_diameter = k - DIAMETERS[i].first;
            return 1;
        }
        // The diameter matched but none of its walls did. No other row can lie within the
        // tolerance of the same diameter, so going on would be useless.
        return 0;
    }
    return 0;
}

// Brings a selection back into the tables, for instance after the diameter has changed under a
// chosen wall. Going from 660.0 with thickness 37 to 711.0 (index 49) gives thickness 30 and
// thickness_in_diameter 18. If either of the first two pointers is null, nothing is changed, the
// third output included.
void Round_Tube_Clamp(int* diameter, int* thickness, int* thickness_in_diameter)
{
    if (!diameter || !thickness) return;
    if (*diameter < 0) *diameter = 0;
    if (*diameter >= ROUND_TUBE_DIAMETERS) *diameter = ROUND_TUBE_DIAMETERS - 1;
    // The diameter must be clamped before this line, since it indexes the table and decides which
    // wall limits apply.
    const Tube_Diameter& row = DIAMETERS[*diameter];
    if (*thickness < row.first) *thickness = row.first;
    if (*thickness > row.last) *thickness = row.last;
    // Computed from the clamped wall, so it lies between 0 and last - first and fits the list that
    // Round_Tube_Fill_Thicknesses builds.
    if (thickness_in_diameter) *thickness_in_diameter = *thickness - row.first;
}

// Replaces any callback installed before; null switches the filling off again.
void Round_Tube_Install_List_Append(Round_Tube_List_Append append)
{
    s_list_append = append;
}

// Sheet and element are passed through to the callback unread. The texts are appended in table
// order, so in a list that was empty before, the line number equals the diameter index. Nothing is
// cleared here.
void Round_Tube_Fill_Diameters(void* sheet, int element)
{
    if (!s_list_append) return;
    for (const Tube_Diameter& row : DIAMETERS) s_list_append(sheet, element, row.text);
}

void Round_Tube_Fill_Thicknesses(int diameter, void* sheet, int element)
{
    int first = 0, last = -1;
    if (!s_list_append || !Round_Tube_Range(diameter, &first, &last)) return;
    for (int k = first; k <= last; ++k) s_list_append(sheet, element, THICKNESSES[k]);
}
