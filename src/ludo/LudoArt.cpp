namespace ludo { void loadArt() {} }
