#pragma once

#include "base/BaseImage.h"

#include <filesystem>

struct SDL_Renderer;
struct SDL_Texture;

// An SDL texture that is also an image: while it is locked its pixels are the
// texture's own memory, so every image routine paints straight into it.
// Textures are streaming, in SDL_PIXELFORMAT_ABGR8888 (the byte order of a
// CColour8 word, so pixels copy without conversion) and blend with alpha.
//
// GUI thread only, like the renderer it belongs to.
class CTexture : public CBaseImage {
public:
    // No texture, 0 x 0.
    CTexture();
    // A texture showing the image. With a null renderer, or when SDL cannot
    // make the texture (a 0 x 0 image), the result is empty like CTexture().
    CTexture(SDL_Renderer* renderer, const CBaseImage& image);
    // With `fixed`, a texture that is never locked (Lock fails on it): SDL
    // keeps no copy of its pixels beside the renderer's, as it does for a
    // streaming one. Without, as above.
    CTexture(SDL_Renderer* renderer, const CBaseImage& image, bool fixed);
    ~CTexture() override;

    // Locks the whole texture; its memory and pitch are the image's until
    // Unlock. The SDL result: 0, or negative (also without a texture).
    int Lock() { return Lock(CRect()); }
    // Locks for a change of `region` only (clipped to the texture), which
    // alone is uploaded at Unlock; the memory and pitch are still the whole
    // image's, and what lies outside the region keeps what the texture
    // held. An empty region locks the whole texture.
    virtual int Lock(const CRect& region);
    // The pixels are forgotten: after unlocking the memory is SDL's again.
    virtual void Unlock();

    // Null when there is none.
    SDL_Texture* GetHandle() const { return m_handle; }
    // Bytes per row as the last Lock reported; 0 before.
    int GetPitch() const { return m_pitch; }

    // False when a texture of that size exists already (contents kept), or
    // when a side is 0 or there is no renderer (no texture remains). Else a
    // new texture with undefined contents, and true. Either way the size is
    // the one asked for.
    bool Resize(unsigned int width, unsigned int height, SDL_Renderer* renderer);
    // Reads an image file through SDL2_image. A missing path or a folder
    // changes nothing; a file SDL2_image cannot read prints
    // "IMG_Load error: ..." and changes nothing.
    void Load(const std::filesystem::path& path, SDL_Renderer* renderer);

    // SDL textures this class has made in the process; tests and benchmarks
    // see from it which areas were uploaded again.
    static unsigned long GetCreatedCount() { return i_created; }

protected:
    // Bytes per row of the locked memory.
    int m_pitch = 0;

private:
    // The texture of that size in the toolkit's format, or null.
    static SDL_Texture* Create(SDL_Renderer* renderer, unsigned int width, unsigned int height, bool fixed = false);
    void Destroy();
    // Copies the image into the locked memory, row by row at the pitch.
    void Upload(const CBaseImage& image);

    SDL_Texture* m_handle = nullptr;
    static unsigned long i_created;
};
