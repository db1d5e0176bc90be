namespace DxLib { int KitPlaceholder() { return 0; } }
