// outline.h - the closed outline of a parametric or catalogue profile as a
// list of points, placed at an origin and turned by an angle, without drawing.
// Frame: y to the right, z downward from the upper edge of the profile, mm.
#ifndef KX_PICTURES_OUTLINE_H
#define KX_PICTURES_OUTLINE_H

struct Profile_Record;

// Room the caller's arrays need.
#define PROFILE_OUTLINE_POINTS 44

// Builds the outline of the profile's type, turns it by angle_degrees about
// the type's pivot (angles: 90 degrees more) and writes count (0 for types 0
// and 2 and unknown types) and the points. With both origin pointers the
// outline starts from that origin, which comes back turned; otherwise from
// (0, 0). With both point pointers that point is turned in place as well.
// flip_y and flip_z mirror an angle; inner_contour gives the inner faces of a
// box's webs (4 points) instead of its outline.
void Build_Profile_Outline(const Profile_Record* profile, int flip_y, int flip_z,
                           int inner_contour, double* origin_y, double* origin_z,
                           double angle_degrees, int* count, double y[], double z[],
                           double* point_y, double* point_z);

#endif
