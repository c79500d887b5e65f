#pragma once
// OpenGL 3.3 core entry points (internal to the renderer): the GLVND
// dispatch library exports them, for an EGL context and a window's alike.
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/glcorearb.h>

namespace Platform {
// A program linked from the two shader sources; a shader that does not
// compile is logged as "<who>: shader does not compile: ...". The caller
// checks GL_LINK_STATUS.
GLuint LinkGlProgram(const char* vertexSource, const char* fragmentSource, const char* who);
}  // namespace Platform
