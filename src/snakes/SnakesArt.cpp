namespace snakes { void loadArt() {} }
