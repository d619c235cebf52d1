#include "platform/draw.h"

void DrawPicture(TSurface&, const TPictureList&, int32_t, int32_t, int32_t) {}
void DrawRotated(TSurface&, const TPictureList&, int32_t, int32_t, int32_t, int32_t, int32_t, double, double, int32_t) {}
void DrawRotatedAlpha(TSurface&, const TPictureList&, int32_t, int32_t, int32_t, int32_t, int32_t, double, double, int32_t, int32_t) {}
void DrawWavy(TSurface&, const TPictureList&, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {}
void DrawWavyAdd(TSurface&, const TPictureList&, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {}
void DrawWavyAlpha(TSurface&, const TPictureList&, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {}
