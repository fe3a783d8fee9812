namespace audio { void loadClips() {} }
