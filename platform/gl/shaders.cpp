/*
 * Holds the GLSL text for scene shapes, particles, the screen-wide passes and the user interface.
 * Mesh shading leaves colours unclamped; the gather pass condenses its source into a bloom glow
 * and a soft copy, and the composite pass merges both with the scene, then grades, tone-maps and
 * gamma-encodes the result. Scene alpha carries a message between them: below 1 it marks particles
 * and see-through shapes that depth of field must leave sharp. Attribute locations and uniform
 * names are a contract with the C++ code that fills them, so change both sides together.
 */
#include "platform/gl/shaders.h"

namespace platform::shaders {

// Locations 2 to 12 must follow the order of SceneRenderer::Instance. A cube face spans −0.5 to
// 0.5, so its uv runs 0 to 1 before the pattern's scale and offset; a cylinder side reaches y =
// ±1, so there v runs −0.5 to 1.5. The choice of face uses the untransformed normal, so the
// pattern stays fixed to the shape as it turns.
const char* const kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
// Per instance: one shape of the scene.
layout(location = 2) in mat4 aModel;         // locations 2-5
layout(location = 6) in mat3 aNormalMatrix;  // locations 6-8
layout(location = 9) in vec4 aColor;
layout(location = 10) in vec3 aEmission;
layout(location = 11) in vec4 aPatternPlacement;  // offset xy, scale zw
layout(location = 12) in float aPattern;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec3 vWorld;
out vec2 vUv;
flat out vec4 vColor;
flat out vec3 vEmission;
flat out int vPattern;
void main() {
  vNormal = aNormalMatrix * aNormal;
  vec4 world = aModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vColor = aColor;
  vEmission = aEmission;
  // The unit shapes carry no texture coordinates: project the shape's own coordinates onto the face
  // the normal points out of. A quad, the front of a box and a beam's side run u along local x.
  vec3 facing = abs(aNormal);
  vec2 local = facing.x > facing.y && facing.x > facing.z ? aPosition.zy
             : facing.y > facing.z                      ? aPosition.xz
                                                        : aPosition.xy;
  vUv = (local + 0.5) * aPatternPlacement.zw + aPatternPlacement.xy;
  vPattern = int(aPattern + 0.5);
  gl_Position = uViewProjection * world;
}
)";

// Ambient light blends by the normal's height: all sky at n.y = 1, all ground at −1, half of each
// on a vertical wall. The mottle ranges from 0.84 to 1.16 and is sampled in world space, so it
// stays put when the camera moves. Emission and pattern glow are added after lighting, so they
// show in shadow too. Colour is not multiplied by alpha, which is what SceneRenderer's
// source-alpha blending expects.
const char* const kMeshFragment = R"(
precision highp float;
in vec3 vNormal;
in vec3 vWorld;
in vec2 vUv;
flat in vec4 vColor;
flat in vec3 vEmission;
flat in int vPattern;
uniform vec3 uLightDirection;  // towards the light
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
out vec4 outColor;
float Hash(vec3 p) {
  p = fract(p * 0.3183099 + 0.1) * 17.0;
  return fract(p.x * p.y * p.z * (p.x + p.y + p.z));
}
// Smooth value noise, 0..1.
float Noise(vec3 x) {
  vec3 i = floor(x);
  vec3 f = fract(x);
  f = f * f * (3.0 - 2.0 * f);
  float a = mix(Hash(i), Hash(i + vec3(1.0, 0.0, 0.0)), f.x);
  float b = mix(Hash(i + vec3(0.0, 1.0, 0.0)), Hash(i + vec3(1.0, 1.0, 0.0)), f.x);
  float c = mix(Hash(i + vec3(0.0, 0.0, 1.0)), Hash(i + vec3(1.0, 0.0, 1.0)), f.x);
  float d = mix(Hash(i + vec3(0.0, 1.0, 1.0)), Hash(i + vec3(1.0, 1.0, 1.0)), f.x);
  return mix(mix(a, b, f.y), mix(c, d, f.y), f.z);
}
// The main texture's pattern at `uv`: how much it brightens the colour (1 = unchanged) and how much
// of the colour it adds as glow.
vec2 Pattern(int pattern, vec2 uv) {
  if (pattern == 1) {  // clouds: soft patches, two octaves
    float n = 0.65 * Noise(vec3(uv * vec2(6.0, 3.0), 0.5)) + 0.35 * Noise(vec3(uv * vec2(13.0, 7.0), 4.5));
    return vec2(1.0 + 0.45 * smoothstep(0.45, 0.8, n), 0.0);
  }
  if (pattern == 2) {  // energy: bright bands along u, wavering across v
    float band = 0.5 + 0.5 * sin(6.2831853 * (uv.x * 3.0 + 0.15 * sin(6.2831853 * uv.y * 2.0)));
    band = band * band;
    return vec2(0.55 + 0.9 * band, 0.6 * band);
  }
  return vec2(1.0, 0.0);
}
void main() {
  vec3 n = normalize(vNormal);
  float diffuse = max(dot(n, uLightDirection), 0.0);
  vec3 ambient = mix(uAmbientGround, uAmbientSky, 0.5 + 0.5 * n.y);
  // Light falls unevenly, as through clouds: the orthographic view shows big walls face on, and
  // evenly lit they would read as flat fills rather than surfaces. Too broad to show on a limb.
  float mottle = 0.84 + 0.32 * Noise(vWorld * 0.06);
  vec2 pattern = Pattern(vPattern, vUv);
  vec3 lit = vColor.rgb * (ambient + uLightColor * diffuse) * mottle * pattern.x;
  outColor = vec4(lit + vEmission + vColor.rgb * pattern.y, vColor.a);
}
)";

// No model matrix or corner offset is applied, so positions must arrive with each particle's
// corners already spread out. aCorner only tells the fragment shader how far it is from the
// centre.
const char* const kParticleVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aCorner;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vCorner;
out vec4 vColor;
void main() {
  vCorner = aCorner;
  vColor = aColor;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Brightness falls with the square of the distance left to the rim: 1 at the centre, 0.25 halfway
// and 0 from distance 1 on. The colour is already multiplied by alpha, so blending must take the
// source at factor one, or alpha would count twice.
const char* const kParticleFragment = R"(
precision mediump float;
in vec2 vCorner;
in vec4 vColor;
out vec4 outColor;
void main() {
  float d = length(vCorner);
  float glow = clamp(1.0 - d, 0.0, 1.0);
  glow *= glow;
  outColor = vec4(vColor.rgb * (vColor.a * glow), vColor.a * glow);
}
)";

// Draws one triangle over the whole screen without any vertex buffer. Vertices 0, 1 and 2 land at
// (−1, −1), (3, −1) and (−1, 3); the parts outside are clipped, and vUv runs 0 to 1 across what
// remains. It must be drawn as three vertices starting from 0.
const char* const kFullscreenVertex = R"(
out vec2 vUv;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vUv = p;
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// A fragment without a main: the gather and composite shaders call these functions under
// DEPTH_OF_FIELD without declaring them, so this text has to come before theirs. With focus at 10
// and a range of 4, a point at 12 gives 0.5 and one at 14 or beyond gives 1. uFocusRange must be
// above 0, as it is a divisor.
const char* const kOutOfFocusFragmentPart = R"(
precision highp float;
uniform sampler2D uDepth;
uniform vec4 uDepthToDistance;  // (a, b, c, d): distance = (a z + b) / (c z + d), z the depth in −1..1
uniform float uFocusDistance;
uniform float uFocusRange;
// How far out of focus a point of the scene is, 0 (sharp) to 1 (fully soft), from its depth value.
float OutOfFocusAtDepth(float depth) {
  float z = depth * 2.0 - 1.0;
  float distance = (uDepthToDistance.x * z + uDepthToDistance.y) / (uDepthToDistance.z * z + uDepthToDistance.w);
  return smoothstep(0.0, 1.0, abs(distance - uFocusDistance) / uFocusRange);
}
float OutOfFocus(vec2 uv) { return OutOfFocusAtDepth(texture(uDepth, uv).r); }
)";

// The tap weights add up to 1, and the source needs linear filtering for a tap to average its
// neighbours. With threshold 1 the glow starts at brightness 0.5, has weight 0.125 at 1 and
// follows brightness minus threshold from 1.5 up; the small constants avoid dividing by zero. In
// the soft copy, 4 sharp blocks of 16 give alpha 0.25, and the colour sum holds the other 12.
// Clamping to size - 2 keeps the second depth fetch inside the texture.
const char* const kGatherFragment = R"(
in vec2 vUv;
uniform sampler2D uSource;
uniform vec2 uTexel;  // of the source
uniform float uThreshold;
layout(location = 0) out vec4 outGlow;
layout(location = 1) out vec4 outSoft;
// Bloom: thirteen bilinear taps over a 10×10 patch of the scene; the downsample doubles as the blur.
const vec2 kTaps[13] = vec2[13](vec2(0.0, 0.0), vec2(-1.0, -1.0), vec2(1.0, -1.0), vec2(-1.0, 1.0),
                                vec2(1.0, 1.0), vec2(-4.0, -4.0), vec2(4.0, -4.0), vec2(-4.0, 4.0),
                                vec2(4.0, 4.0), vec2(0.0, -4.0), vec2(-4.0, 0.0), vec2(4.0, 0.0),
                                vec2(0.0, 4.0));
const float kWeights[13] = float[13](0.125, 0.125, 0.125, 0.125, 0.125, 0.03125, 0.03125, 0.03125,
                                     0.03125, 0.0625, 0.0625, 0.0625, 0.0625);
void main() {
  vec3 c = vec3(0.0);
  for (int i = 0; i < 13; ++i) c += texture(uSource, vUv + uTexel * kTaps[i]).rgb * kWeights[i];
  // Depth of field's soft copy: the 8×8 patch as sixteen 2×2 blocks, each read as one bilinear tap on
  // its middle and counted as in focus when either of its diagonals is. Only what is out of focus is
  // summed (premultiplied: the composite divides after filtering), so a sharp subject never bleeds
  // into the blurred backdrop behind him. Alpha keeps the share in focus.
  vec4 soft = vec4(0.0);
#ifdef DEPTH_OF_FIELD
  {
    ivec2 size = textureSize(uSource, 0);
    ivec2 middle = ivec2(floor(vUv * vec2(size) + 0.5));
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) {
        ivec2 low = clamp(middle + ivec2(2 * x - 4, 2 * y - 4), ivec2(0), size - 2);
        float focus = min(OutOfFocusAtDepth(texelFetch(uDepth, low, 0).r),
                          OutOfFocusAtDepth(texelFetch(uDepth, low + 1, 0).r));
        vec4 block = texture(uSource, (vec2(low) + 1.0) / vec2(size));
        // Alpha below 1: particles or see-through shapes, which stay sharp wherever they are.
        float sharp = max(1.0 - smoothstep(0.1, 0.3, focus), smoothstep(0.0, 0.1, 1.0 - block.a));
        soft += vec4(block.rgb * (1.0 - sharp), sharp);
      }
    soft /= 16.0;
  }
#endif
  outSoft = soft;
  float bright = max(c.r, max(c.g, c.b));
  // A soft knee half the threshold wide, so the glow fades in instead of switching on.
  float knee = 0.5 * uThreshold;
  float ramp = clamp(bright - uThreshold + knee, 0.0, 2.0 * knee);
  ramp = ramp * ramp / (4.0 * knee + 1e-4);
  float weight = max(ramp, bright - uThreshold) / max(bright, 1e-4);
  outGlow = vec4(c * weight, 1.0);
}
)";

// The order matters: blur, bloom, white balance and the three-way grade work on linear light,
// while split toning and vignette follow the gamma step. Dividing by `blurred` undoes the gather
// pass's premultiplying, and the 0.01 guard avoids a near-zero divisor. Both passes need the same
// DEPTH_OF_FIELD setting, as without it gather writes zeros, which would read here as fully
// blurred black. Shadow, midtone and highlight weights sum to 1; at brightness 0.15 shadows and
// midtones get half each. Split tints of 0.5 change nothing, and nor does a vignette intensity of
// 0.
const char* const kCompositeFragment = R"(
in vec2 vUv;
uniform sampler2D uScene;
uniform sampler2D uLastFrame;
uniform float uLastFrameShare;
uniform sampler2D uSoft;
uniform float uFocusBlend;
uniform sampler2D uBloom;
uniform vec2 uBloomTexel;
uniform float uBloomIntensity;
uniform vec3 uBloomTint;
uniform int uToneMode;  // 0 neutral, 1 ACES
uniform vec3 uWhiteBalance;
uniform vec4 uShadows;     // rgb tint, a brightness shift
uniform vec4 uMidtones;
uniform vec4 uHighlights;
uniform vec3 uSplitShadows;
uniform vec3 uSplitHighlights;
uniform float uSplitBalance;
uniform float uVignetteIntensity;
uniform float uVignetteSmoothness;
uniform vec3 uVignetteColor;
uniform float uAspect;
out vec4 outColor;

vec3 Aces(vec3 x) {
  return clamp((x * (2.51 * x + 0.03)) / (x * (2.43 * x + 0.59) + 0.14), 0.0, 1.0);
}
vec3 Neutral(vec3 x) {
  // Reinhard with a white point of 2: gentle, keeps hues.
  return clamp(x * (1.0 + x / 4.0) / (1.0 + x), 0.0, 1.0);
}

// A tent over the quarter-size glow smooths it on the way up.
vec3 Bloom() {
  vec3 b = texture(uBloom, vUv).rgb * 4.0;
  b += (texture(uBloom, vUv + vec2(uBloomTexel.x, 0.0)).rgb + texture(uBloom, vUv - vec2(uBloomTexel.x, 0.0)).rgb +
        texture(uBloom, vUv + vec2(0.0, uBloomTexel.y)).rgb + texture(uBloom, vUv - vec2(0.0, uBloomTexel.y)).rgb) * 2.0;
  b += texture(uBloom, vUv + uBloomTexel).rgb + texture(uBloom, vUv - uBloomTexel).rgb +
       texture(uBloom, vUv + vec2(uBloomTexel.x, -uBloomTexel.y)).rgb + texture(uBloom, vUv + vec2(-uBloomTexel.x, uBloomTexel.y)).rgb;
  return b / 16.0;
}

void main() {
  vec4 scene = texture(uScene, vUv);
  vec3 c = scene.rgb;
#ifdef MOTION_BLUR
  c = mix(c, texture(uLastFrame, vUv).rgb, uLastFrameShare);
#endif
#ifdef DEPTH_OF_FIELD
  vec4 soft = texture(uSoft, vUv);
  float blurred = 1.0 - soft.a;  // the share of the soft copy that holds anything
  // The scene's alpha is below 1 under particles and see-through shapes: those stay sharp.
  if (blurred > 0.01)
    c = mix(c, soft.rgb / blurred, uFocusBlend * OutOfFocus(vUv) * smoothstep(0.0, 0.25, blurred) * scene.a);
#endif
#ifdef BLOOM
  c += Bloom() * uBloomIntensity * uBloomTint;
#endif
  c *= uWhiteBalance;
  float l = dot(c, vec3(0.2126, 0.7152, 0.0722));
  float ws = 1.0 - smoothstep(0.0, 0.3, l);
  float wh = smoothstep(0.55, 1.0, l);
  float wm = 1.0 - ws - wh;
  c *= ws * uShadows.rgb * (1.0 + uShadows.a) + wm * uMidtones.rgb * (1.0 + uMidtones.a) +
       wh * uHighlights.rgb * (1.0 + uHighlights.a);
  c = uToneMode == 1 ? Aces(c) : Neutral(c);
  c = pow(c, vec3(1.0 / 2.2));
  float tl = dot(c, vec3(0.2126, 0.7152, 0.0722));
  vec3 tone = mix(uSplitShadows, uSplitHighlights, smoothstep(0.0, 1.0, tl + uSplitBalance));
  c = clamp(c * 2.0 * tone, 0.0, 1.0);
  vec2 d = abs(vUv - 0.5) * uVignetteIntensity;
  d.x *= uAspect;
  float v = pow(clamp(1.0 - dot(d, d), 0.0, 1.0), uVignetteSmoothness);
  c = mix(uVignetteColor, c, v);
  outColor = vec4(c, 1.0);
}
)";

// Maps pixels to clip space: on a 1920×1080 screen, (0, 0) becomes (−1, −1) and (960, 540) the
// centre. Shape and fill are passed flat, not interpolated, so all corners of a widget should
// carry the same values.
const char* const kUiVertex = R"(
layout(location = 0) in vec2 aPosition;  // pixels, origin bottom-left
layout(location = 1) in vec2 aUv;        // 0..1 across the widget, mirrored with it
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aShape;     // kind, corner radius, width, height (pixels)
layout(location = 4) in vec4 aFill;      // method (-1 none), origin, amount
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
flat out vec4 vShape;
flat out vec4 vFill;
void main() {
  vUv = aUv;
  vColor = aColor;
  vShape = aShape;
  vFill = aFill;
  gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kUiFragment = R"(
precision highp float;
in vec2 vUv;
in vec4 vColor;
flat in vec4 vShape;
flat in vec4 vFill;
uniform sampler2D uText;
out vec4 outColor;

float RoundBox(vec2 p, vec2 halfSize, float r) {
  vec2 q = abs(p) - halfSize + r;
  return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}
float Ellipse(vec2 p, vec2 halfSize) {
  return (length(p / halfSize) - 1.0) * min(halfSize.x, halfSize.y);
}
bool Unfilled(vec2 uv) {
  int method = int(vFill.x + 0.5);
  int origin = int(vFill.y + 0.5);
  float amount = vFill.z;
  if (vFill.x < -0.5) return false;
  if (method == 0) return (origin == 1 ? 1.0 - uv.x : uv.x) > amount;
  if (method == 1) return (origin == 1 ? 1.0 - uv.y : uv.y) > amount;
  // Radial: clockwise from the origin side (0 bottom, 1 right, 2 top, 3 left).
  vec2 d = uv - 0.5;
  float a = degrees(atan(d.x, d.y));  // 0 at the top, growing clockwise
  float start = origin == 0 ? 180.0 : origin == 1 ? 90.0 : origin == 2 ? 0.0 : 270.0;
  float swept = mod(a - start + 720.0, 360.0) / 360.0;
  return swept > amount;
}

void main() {
  int kind = int(vShape.x + 0.5);
  if (kind == 5) {
    outColor = vec4(vColor.rgb, vColor.a * texture(uText, vUv).r);
    return;
  }
  if (Unfilled(vUv)) discard;
  vec2 size = vShape.zw;
  vec2 halfSize = 0.5 * size;
  vec2 p = (vUv - 0.5) * size;
  vec4 c = vColor;
  float d;
  if (kind == 0) {
    d = -1.0;
  } else if (kind == 1 || kind == 4) {
    d = RoundBox(p, halfSize, min(vShape.y, min(halfSize.x, halfSize.y)));
  } else if (kind == 2) {
    d = Ellipse(p, halfSize);
  } else {
    float t = max(2.0, 0.08 * min(size.x, size.y));
    d = abs(Ellipse(p, halfSize) + 0.5 * t) - 0.5 * t;
  }
  if (kind == 4) {
    // A head and shoulders in a darker shade of the character's colour.
    float m = min(size.x, size.y);
    float head = length(p - vec2(0.0, 0.12 * size.y)) - 0.2 * m;
    float shoulders = Ellipse(p - vec2(0.0, -0.45 * size.y), vec2(0.36 * size.x, 0.3 * size.y));
    float figure = clamp(0.5 - min(head, shoulders), 0.0, 1.0);
    c.rgb = mix(c.rgb, c.rgb * 0.35, figure);
  }
  float coverage = clamp(0.5 - d, 0.0, 1.0);
  outColor = vec4(c.rgb, c.a * coverage);
}
)";

}  // namespace platform::shaders
