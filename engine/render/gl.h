#pragma once
// OpenGL 3.3 core through the entry points Mesa's libGL exports.

#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>
