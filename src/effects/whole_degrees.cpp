#include "effects/whole_degrees.h"

UnitDirection directionOfDegrees(int degrees) {
    long long angle = degrees;
    if (angle < FirstWholeDegree) angle += ((FirstWholeDegree - angle + 359) / 360) * 360;
    if (angle > LastWholeDegree) angle -= ((angle - LastWholeDegree + 359) / 360) * 360;
    return WholeDegreeDirections[angle - FirstWholeDegree];
}
