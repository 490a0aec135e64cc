// fems_number.cpp - level-structure numbering of the equations, part by part.
// A node of a new level takes its number from the lowest-numbered node of the
// previous level that shares an element with it; nodes reached through the
// same element are numbered in the order in which the level sweep found them.
// The profile of a numbering is the sum of the band widths of its nodes.
// Module state: the equation counter, the next start, the two level lists and
// COMVEC; the level lists live only during FEMS_Renumber.
#include "femsolver/fems_number.h"

#include "femsolver/fems_memory.h"
#include "femsolver/fems_net.h"
#include "femsolver/fems_window.h"

#include <algorithm>
#include <cstdio>
#include <vector>

FEMS_Node** FEMS_COMVEC;

static const int MAX_TRIALS = 9;

static int              s_counter;           // next free equation number
static FEMS_Node*       s_next_start;
static FEMS_Node**      s_current;           // level lists of n entries each
static FEMS_Node**      s_next;
static int              s_current_count, s_next_count;
static std::vector<int> s_next_position;     // position of a node in the next list

static int _Index(const FEMS_Node* node) { return (int)(node - FEMS_Nodes); }
static int _Next_Position(const FEMS_Node* node) { return s_next_position[_Index(node)]; }

// Level sweep of the level-structure numbering (FEMS_Number_Part): the
// unmarked corners of the elements of level L join level L + 1. The nodes of
// level L are visited in node-list order.
static void _Collect_Next_Level(int level)
{
    std::vector<FEMS_Node*> sweep(s_current, s_current + s_current_count);
    std::sort(sweep.begin(), sweep.end());
    s_next_count = 0;
    for (FEMS_Node* x : sweep)
        for (int e = 0; e < x->element_count; e++)
            for (FEMS_Node* corner : x->elements[e]->nodes)
                if (corner->level == 0) {
                    corner->level = level + 1;
                    s_next_position[_Index(corner)] = s_next_count;
                    s_next[s_next_count++] = corner;
                    s_next_start = corner;
                }
}

// Numbering of a new level in the level-structure numbering (FEMS_Number_Part):
// the next level takes its numbers, visiting the current level in ascending
// equation order and the corners of one element in next-list order.
static void _Number_Next_Level(int level)
{
    std::sort(s_current, s_current + s_current_count,
              [](const FEMS_Node* a, const FEMS_Node* b) { return a->equation < b->equation; });
    for (int c = 0; c < s_current_count; c++) {
        FEMS_Node* x = s_current[c];
        for (int e = 0; e < x->element_count; e++) {
            FEMS_Node* found[3];
            int count = 0;
            for (FEMS_Node* corner : x->elements[e]->nodes)
                if (corner->level == level && corner->equation < 0) found[count++] = corner;
            // At most three corners, each with its own position: an insertion sort.
            for (int k = 1; k < count; k++)
                for (int j = k; j > 0 && _Next_Position(found[j]) < _Next_Position(found[j - 1]); j--)
                    std::swap(found[j], found[j - 1]);
            for (int k = 0; k < count; k++) found[k]->equation = s_counter++;
        }
    }
}

static long _Part_Profile(int part)
{
    long profile = 0;
    for (FEMS_Node* x = FEMS_Nodes; x; x = x->next) {
        if (x->part != part) continue;
        int band = 0;
        for (int e = 0; e < x->element_count; e++)
            for (const FEMS_Node* corner : x->elements[e]->nodes)
                band = std::max(band, corner->equation - x->equation);
        x->band = band;
        profile += band;
    }
    return profile;
}

long FEMS_Number_Part(FEMS_Node* start, int part)
{
    for (FEMS_Node* x = FEMS_Nodes; x; x = x->next)
        if (x->part == part) {
            x->level = 0;
            x->equation = -1;
        }
    start->level = 1;
    start->equation = s_counter++;
    s_next_start = start;
    s_current[0] = start;
    s_current_count = 1;
    for (int level = 1;; level++) {
        _Collect_Next_Level(level);
        if (s_next_count == 0) break;
        _Number_Next_Level(level + 1);
        std::swap(s_current, s_next);
        s_current_count = s_next_count;
    }
    return _Part_Profile(part);
}

// Up to nine trials from the starts that each numbering leaves behind; the
// part ends numbered by its best trial (the earliest of equal profiles).
static void _Number_Best(FEMS_Node* start, int part)
{
    int base = s_counter;
    FEMS_Node* starts[MAX_TRIALS];
    long profiles[MAX_TRIALS];
    int trials = 0;
    for (;;) {
        s_counter = base;
        starts[trials] = start;
        profiles[trials] = FEMS_Number_Part(start, part);
        trials++;
        start = s_next_start;
        if (trials == MAX_TRIALS) break;
        if (trials >= 2 && std::find(starts, starts + trials, start) != starts + trials) break;
    }
    int best = 0;
    for (int k = 1; k < trials; k++)
        if (profiles[k] < profiles[best]) best = k;
    if (best != trials - 1) {
        s_counter = base;
        FEMS_Number_Part(starts[best], part);
    }
}

void FEMS_Build_COMVEC(void)
{
    FEMS_COMVEC = (FEMS_Node**)FEMS_Alloc((long)FEMS_Node_Count * (long)sizeof(FEMS_Node*));
    for (FEMS_Node* x = FEMS_Nodes; x; x = x->next)
        if (x->equation >= 0 && x->equation < FEMS_Node_Count) FEMS_COMVEC[x->equation] = x;
}

int FEMS_Check_COMVEC(void)
{
    int ok = 1;
    for (int e = 0; e < FEMS_Node_Count; e++) {
        if (!FEMS_COMVEC[e]) {
            printf("COMVEC[%d] = korrupt\n", e);
            ok = 0;
        } else {
            FEMS_Draw_Node(FEMS_COMVEC[e], FEMS_DOT_NUMBERED);
        }
    }
    return ok;
}

int FEMS_Renumber(void)
{
    long list_bytes = (long)FEMS_Node_Count * (long)sizeof(FEMS_Node*);
    s_current = (FEMS_Node**)FEMS_Alloc(list_bytes);
    s_next = (FEMS_Node**)FEMS_Alloc(list_bytes);
    s_next_position.assign(FEMS_Node_Count, 0);
    s_counter = 0;
    for (FEMS_Node* x = FEMS_Nodes; x; x = x->next) x->equation = -1;
    for (int part = 1; part <= FEMS_Max_Part; part++) {
        FEMS_Node* start = FEMS_First_Node_of_Part(part);
        if (!start) break;
        _Number_Best(start, part);
    }
    FEMS_Free(s_current, list_bytes);
    FEMS_Free(s_next, list_bytes);
    s_current = s_next = nullptr;
    std::vector<int>().swap(s_next_position);
    FEMS_Build_COMVEC();
    return FEMS_Check_COMVEC();
}

void FEMS_Release_Numbering(void)
{
    FEMS_Free(FEMS_COMVEC, (long)FEMS_Node_Count * (long)sizeof(FEMS_Node*));
    FEMS_COMVEC = nullptr;
}
