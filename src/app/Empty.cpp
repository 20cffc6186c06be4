// Placeholder so that a game library with no sources yet still builds.
