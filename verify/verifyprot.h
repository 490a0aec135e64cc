// verifyprot.h - texts shared by the protocols of the verification methods:
// the line prefix filled into the leading "%s" of every protocol format (an
// empty text that nothing changes) and the multiplication dot of printed
// formulas (a raised dot of the print font).
#ifndef KX_VERIFY_VERIFYPROT_H
#define KX_VERIFY_VERIFYPROT_H

extern const char Protocol_Line_Prefix[];
extern const char Protocol_Mult_Dot[];

// The verdict mark of a check line: "ok" for a utilisation of at most 1,
// "nicht ok" for one above 1 and for one that is no number.
const char* Protocol_Verdict_Mark(double utilisation);
// 1 when a utilisation counts as failed: above the limit, or no number.
int Protocol_Exceeds(double value, double limit);

#endif
