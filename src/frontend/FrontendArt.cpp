namespace frontend { void loadArt() {} }
