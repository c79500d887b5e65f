#pragma once
// OpenGL 3.3 core entry points (internal to the renderer): the GLVND
// dispatch library exports them, for an EGL context and a window's alike.
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/glcorearb.h>
